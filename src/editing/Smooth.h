#pragma once

// Rounding every corner of an outline, convex and concave, with one radius.

#include "document/UndoAction.h"
#include "elements/DocElementEx.h"

#include <vector>

/// An element and the smoothed outlines made from it, possibly none.
struct SmoothEntry {
    DocElementExPtr element;
    std::vector<ElementGeometryPtr> geometries;
};

/// Each outline is smoothed on its own, as the polygon that it closes; parts narrower than twice the radius vanish.
/// Throws kr::Exception for coordinates that are out of range.
std::vector<SmoothEntry> smoothElements(const ElementList& elements, double radius);

enum class SmoothedOriginals { Keep, Replace };

/// "Fillet All". An element without a result is never replaced; null when that leaves nothing to replace.
UndoActionPtr createSmoothAction(const CADDoc* doc, const std::vector<SmoothEntry>& entries,
                                 SmoothedOriginals originals);
