#pragma once

class QPoint;
class QString;
class VelmoraWindow;

/// Shows the context menu of the toolpath or group with that uuid, and carries out what is chosen.
/// Does nothing when the uuid names neither.
void runToolpathTreeMenu(VelmoraWindow& window, const QString& uuid, const QPoint& screenPosition);
