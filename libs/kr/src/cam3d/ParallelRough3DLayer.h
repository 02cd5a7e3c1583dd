#pragma once

#include <memory>
#include <vector>

#include "cam3d/RoughingSettings.h"
#include "geometry/CPolyline.h"
#include "machining/MachineRegion.h"

namespace cam {

/// One level of one region of 3-D roughing: what its worker needs, and what it leaves.
struct ParallelRough3DLayer : RoughingSettings {
    /// In seconds.
    struct Timings {
        double slicing = 0.0;
        double pocketTree = 0.0;
        double pocketing = 0.0;
        double finishing = 0.0;
        double total = 0.0;
    };

    MachineRegion::Polylines region;
    double height = 0.0;
    double bandHeight = 0.0;       ///< how far above the level a pass may climb
    double safeHeightOffset = 0.0; ///< from the level up to where all is cleared; 0 where nothing is
    std::shared_ptr<kr::progress> progress;

    std::vector<CPolyline> paths;
    std::vector<double> safeHeights; ///< for each path, how far down a rapid may go above its start
    Timings timings;
};

} // namespace cam
