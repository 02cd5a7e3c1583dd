#pragma once

#include <memory>
#include <vector>

#include "foundation/progress.h"
#include "geometry/CPolyline2d.h"
#include "geometry/Region2d.h"

namespace cam {

/// Finds the areas of a pocket that a larger cutter has left for a smaller one.
class RestPocket {
public:
    /// Replaces the results by one list of closed outlines for each region, empty where nothing is left. Always true.
    bool Calculate();

    double largeRadius = 3.0;
    double smallRadius = 0.0; ///< the areas are widened by twice this, so that the cutter fits into them
    double tolerance = 0.002;
    std::shared_ptr<kr::progress> progress = kr::progress::Create();
    std::vector<CPolyline2d> contours;
    std::vector<std::vector<CPolyline2d>> results;
    bool done = false;
};

/// The rest areas of one region: outer contours and holes alike.
std::vector<CPolyline2d> RestArea(const Region2d& region, double largeRadius, double smallRadius, double tolerance);

} // namespace cam
