#pragma once

// The stages of starting the program.

#include <QStringList>

namespace kr {
class Stopwatch;
}

class QWidget;

// Before the application object exists

/// Whether the build is recent enough for reports of its crashes to be of use.
bool reportsCrashes();
/// Follows "--software", "--angle" and "--desktop", and sets the surface format.
void chooseGraphics(int argc, const char* const* argv);
void routeQtMessagesToLog();

// After

void registerMetaTypes();
/// The last argument that is neither a switch nor the program's name, as a local path; empty when there is none.
QString fileArgument(const QStringList& arguments);
/// Logs, once the window has been painted, how long that took. The stopwatch must outlive the window.
void logFirstPaint(QWidget& window, const kr::Stopwatch& sinceStart);
