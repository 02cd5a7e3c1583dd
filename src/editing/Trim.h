#pragma once

// Removing the stretch of a vector between two of the points where vectors cross or touch.

#include "document/UndoAction.h"
#include "elements/DocElementEx.h"

#include <optional>
#include <vector>

/// The points where different elements cross, and where an open one ends on another. Open vectors that merely share
/// an end give none. Text takes no part.
std::vector<Point2d> findTrimPoints(const ElementList& elements);

/// What a trim leaves of an element.
struct TrimResult {
    DocElementExPtr element;
    std::vector<ElementGeometryPtr> pieces; ///< none when nothing would be left: the element then stays as it is
};

/// Trims the nearest element within `reach` of the click. Nothing when there is none, or it has too few trim points.
std::optional<TrimResult> trimAt(const ElementList& elements, const std::vector<Point2d>& trimPoints,
                                 const Point2d& click, double reach);

/// The element takes the first piece; a second one becomes a new, selected element. Null without pieces.
UndoActionPtr createTrimAction(const CADDoc* doc, const TrimResult& result);
