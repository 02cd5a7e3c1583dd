#pragma once

// The design as an SVG picture at 96 pixels to the inch. Its canvas runs from the origin to the far corner of all
// elements, whichever of them are written.

#include <QString>

class CADDoc;

namespace DocWriters {

enum class SvgSelection { AllElements = 0, VisibleLayers = 1, SelectedElements = 2 };

/// `count`, if given, receives the number of elements written. An element that lies outside the coordinate range
/// cannot be drawn: writeSvgFile refuses it.
QString svgText(const CADDoc* document, SvgSelection selection, int* count = nullptr);

struct SvgFileResult {
    bool written() const { return error.isEmpty(); }

    /// The number of elements chosen for the picture.
    int count = 0;
    /// For the user: why the file was not written. Empty once it was.
    QString error;
};

/// Replaces the file at `path` by a complete picture, or not at all.
SvgFileResult writeSvgFile(const CADDoc* document, const QString& path, SvgSelection selection);

} // namespace DocWriters
