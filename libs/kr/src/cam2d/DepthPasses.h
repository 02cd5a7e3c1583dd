#pragma once

#include "foundation/progress.h"
#include "geometry/CPolyline.h"
#include "machining/ToolpathMove.h"

#include <memory>
#include <vector>

namespace cam {

/// Cuts every loop of a cutout group at one depth before going deeper, so that a part stays held
/// until the last pass.
struct DepthPasses {
    std::shared_ptr<kr::progress> progress = kr::progress::Create();
    double approach = 0.25; ///< The rapid descent stops this far above the material.
    bool evenSteps = true;  ///< Spreads the depth evenly over the passes.
    double feedrate = 0.0;
    double plungerate = 0.0;

    /// Appends the moves. A point's z is its height above the end depth (see `ApplyTabs`), and the
    /// signs of the depths are ignored. False when cancelled, or when `stepdown` is not positive.
    bool Calculate(const std::vector<CPolyline>& group, double startDepth, double endDepth, double stepdown,
                   std::vector<ToolpathMove>& moves) const;
};

} // namespace cam
