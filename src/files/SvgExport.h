#pragma once

// The design as an SVG picture at 96 pixels to the inch. Its canvas runs from the origin to the far corner of all
// elements, whichever of them are written.

#include <QString>

class CADDoc;

namespace DocWriters {

enum class SvgSelection { AllElements = 0, VisibleLayers = 1, SelectedElements = 2 };

/// `count`, if given, receives the number of elements written.
QString svgText(const CADDoc* document, SvgSelection selection, int* count = nullptr);

/// Replaces the file at `path` by a complete picture, or not at all. False also when the count is 0.
bool writeSvgFile(const CADDoc* document, const QString& path, SvgSelection selection, int* count = nullptr);

} // namespace DocWriters
