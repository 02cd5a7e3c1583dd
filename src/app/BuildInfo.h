#pragma once

#include <QDate>
#include <QString>
#include <QUrl>

/// What the build system knows about this build.
namespace BuildInfo {

QString version();
/// Rises from release to release.
int revision();
QDate date();
/// Empty when the build is not to look for updates.
QUrl updateUrl();

} // namespace BuildInfo
