#pragma once

#include "cam2d/OffsetParameters.h"
#include "geometry/CPolyline2d.h"

#include <vector>

namespace cam {

/// Shrinks one region, an outline with islands, by `offset`.
struct RegionInset : OffsetParameters {
    CPolyline2d outline;
    std::vector<CPolyline2d> islands;

    /// Closed loops: first the holes, counter-clockwise, then the outlines, clockwise.
    std::vector<CPolyline2d> output;
    bool done = false;

    /// Appends to `output`. Always succeeds.
    bool Calculate();
};

/// The loops that `RegionInset` gives for these settings.
std::vector<CPolyline2d> InsetRegion(const CPolyline2d& outline, const std::vector<CPolyline2d>& islands,
                                     const OffsetParameters& parameters);

} // namespace cam
