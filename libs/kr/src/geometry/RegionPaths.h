#pragma once

#include "geometry/ClipperPaths.h"
#include "geometry/Region2d.h"

namespace kr {

/// A region as a set of integer paths: its outer contour, then its holes.
inline ClipperLib::Paths ToClipperPaths(const Region2d& region, Rounding rounding = Rounding::TowardZero)
{
    ClipperLib::Paths paths{ToClipperPath(region.outer, rounding)};
    for (const CPolyline2d& hole : region.holes)
        ToClipperPath(paths, hole, true, rounding);
    return paths;
}

} // namespace kr
