#pragma once

#include "foundation/progress.h"
#include "geometry/CPolyline.h"
#include "geometry/CPolyline2d.h"

#include <memory>
#include <vector>

struct Region2d;

namespace cam {

/// Carves closed outlines with a V-shaped cutter: its tip follows the medial axis, at the depth
/// where its cone touches the outline on both sides. Regions are carved in parallel.
struct VCarve2D {
    double angle = 45.0;   ///< Degrees between the cutter's axis and its flank.
    double maxDepth = 0.0; ///< Positive.
    double tolerance = 0.005;
    bool flatBottom = false; ///< Lines end where they reach `maxDepth`, instead of running on at it.
    std::shared_ptr<kr::progress> progress = kr::progress::Create();
    std::vector<CPolyline2d> contours;

    std::vector<CPolyline> paths; ///< The result; z is the depth, positive downwards.

    /// False when `angle` is not positive, or when cancelled before any region is carved; a later
    /// cancellation shows only on the progress.
    bool Calculate();

private:
    std::vector<CPolyline> CarveRegion(const Region2d& region, const std::shared_ptr<kr::progress>& stage) const;
};

} // namespace cam
