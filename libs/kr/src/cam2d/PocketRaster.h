#pragma once

// The raster mode of a pocket: rows over the area that the cutter's centre can reach.

#include <memory>
#include <vector>

#include "geometry/CPolyline2d.h"
#include "geometry/Region2d.h"

namespace kr {
class progress;
}

namespace cam {

/// One group of paths for each region that is wide enough for the cutter: its rows, then optionally its walls, which
/// run counter-clockwise round the region unless reversed. Throws kr::Exception for a stepover that fails
/// `IsUsableStepover`.
std::vector<std::vector<CPolyline2d>> PocketRaster(const std::vector<CPolyline2d>& outlines, double radius,
                                                   double stepover, double angle, bool outlinePasses,
                                                   bool reverseOutlinePasses,
                                                   const std::shared_ptr<kr::progress>& progress);

/// Appends the group of one region, if it has any paths.
void PocketRasterRegion(const Region2d& region, double radius, double stepover, double angle, bool outlinePasses,
                        bool reverseOutlinePasses, std::vector<std::vector<CPolyline2d>>& groups,
                        const std::shared_ptr<kr::progress>& progress);

} // namespace cam
