#pragma once

// New vectors at a fixed distance from others. These throw kr::Exception for coordinates that are out of range.

#include "elements/DocElementEx.h"

#include <vector>

struct OffsetOptions {
    /// In millimetres. Positive is outside a closed outline and to the left of an open one.
    double distance = 0.0;
    bool squareCorners = false;
    /// Takes each closed outline as a filled shape of its own. Otherwise overlapping outlines are united first, and
    /// nested ones are holes.
    bool processSeparately = false;
};

enum class OffsetOutput { Polylines, Bezier };

/// The offsets of the open outlines, then those of the closed ones. What vanishes gives nothing.
std::vector<ElementGeometryPtr> offsetElements(const ElementList& elements, const OffsetOptions& options,
                                               OffsetOutput output);

/// The outlines of the area that the given ones enclose together, grown by the distance.
std::vector<CPolyline2d> offsetRegion(const std::vector<CPolyline2d>& outlines, const OffsetOptions& options);

/// The same for each outline on its own.
std::vector<CPolyline2d> offsetEach(const std::vector<CPolyline2d>& outlines, const OffsetOptions& options);
