#pragma once

// The stages of starting the program.

#include <QStringList>

namespace kr {
class Stopwatch;
}

class QWidget;

// Before the application object exists

/// Catches crashes, for as long as the build is recent enough for their reports to be of use.
void watchForCrashes();
/// Follows "--software", "--angle" and "--desktop", and sets the surface format.
void chooseGraphics(int argc, const char* const* argv);
void routeQtMessagesToLog();

// After

void registerMetaTypes();
/// The last argument that is neither a switch nor the program's name, as a local path; empty when there is none.
QString fileArgument(const QStringList& arguments);
/// Logs, once the window has been painted, how long that took. The stopwatch must outlive the window.
void logFirstPaint(QWidget& window, const kr::Stopwatch& sinceStart);
