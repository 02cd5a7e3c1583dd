#pragma once

#include <memory>
#include <vector>

#include "foundation/progress.h"
#include "geometry/CPolyline2d.h"

namespace cam {

/// Clears closed areas with rings that follow their walls, linked into paths that run from the middle of the material
/// outward. Fill in the settings, calculate once, read the results.
class OffsetPocket {
public:
    /// Appends one group of paths for each pocket that the cutter fits into. False, with the results unchanged, when
    /// cancelled or when the stepover fails `IsUsableStepover`.
    bool Calculate();

    double radius = 3.0;
    double stepover = 6.0;
    double tolerance = 0.002;
    bool conventional = false; ///< outer rings run clockwise, those round islands counter-clockwise
    std::shared_ptr<kr::progress> progress = kr::progress::Create();
    std::vector<CPolyline2d> contours; ///< closed, in any nesting
    std::vector<std::vector<CPolyline2d>> results;
    bool done = false;

private:
    bool clearPockets();
};

} // namespace cam
