#pragma once

// Brings every path of an SVG drawing into a design as one element. Most callers want files/DocLoaders.h.

#include "files/LoadMode.h"

#include <QStringList>

class CADDoc;

inline constexpr char NoSvgGeometry[] = "No geometry found in file.";

/// What an SVG drawing held. The design was changed only if `pathCount` is above 0.
struct SvgImport {
    bool loaded() const { return pathCount > 0 || !images.isEmpty(); }

    int pathCount = 0;
    /// Paths left out because their coordinates are out of range.
    int skippedPaths = 0;
    /// The base64 data of each embedded PNG or JPEG picture.
    QStringList images;
    /// Text is not imported.
    bool hasText = false;
    /// Why nothing was loaded, when the drawing tells.
    QString failure;
    /// Why part of the drawing may be missing from what was loaded.
    QString warning;
};

SvgImport loadSVGFromString(const QString& svg, CADDoc* document, LoadMode mode);
SvgImport loadSVGFromFile(const QString& path, CADDoc* document, LoadMode mode);
