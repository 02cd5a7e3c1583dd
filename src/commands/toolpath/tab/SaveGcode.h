#pragma once

class QString;
class VelmoraWindow;

/// Writes the design's toolpaths through the user's post-processor, and tells the user of whatever went wrong or is
/// missing from the program. When it returns false, an earlier file at `path` is as it was.
bool saveGcodeAndReport(VelmoraWindow& window, const QString& path);
