#pragma once

#include <memory>
#include <vector>

#include "cam3d/DropCutterTarget.h"
#include "cam3d/RoughingSettings.h"
#include "geometry/CPolyline2d.h"
#include "machining/MachineRegion.h"

namespace kr {
class cl_net;
}

namespace cam {

struct ParallelRough3DLayer;

/// Clears the material above a surface inside closed outlines, level by level from the top. Heights count from the
/// bottom of the stock. Fill in the settings, call `Calculate` once, and read `paths` and `safeHeights`.
struct ParallelRough3D : RoughingSettings {
    /// The safe height where only the clearance height is safe, as on the first level.
    static constexpr double NoSafeHeight = 1'000'000.0;

    /// False when cancelled; the results must then not be machined. Throws kr::Exception for a tool, a stepover, a
    /// stepdown or an outline that cannot be used.
    bool Calculate(const std::shared_ptr<DropCutterTarget>& target);

    /// Appends the passes of one region between two heights. False when cancelled.
    bool CalculateRegion(const std::shared_ptr<DropCutterTarget>& target, const MachineRegion::Polylines& region,
                         const std::shared_ptr<kr::cl_net>& net, double top, double bottom,
                         const std::shared_ptr<kr::progress>& regionProgress);

    /// Fills in the paths and timings of one level. Always true: a cancellation shows in the level's progress.
    static bool CalculateLayer(ParallelRough3DLayer& layer, const std::shared_ptr<DropCutterTarget>& target,
                               const kr::drop_cutter& cutter, const std::shared_ptr<kr::cl_net>& net);

    std::shared_ptr<kr::progress> progress;
    std::vector<CPolyline2d> boundaries;
    double bottomZ = 0.0;
    double topZ = 0.0;

    std::vector<CPolyline> paths;    ///< in cutting order
    std::vector<double> safeHeights; ///< for each path, how far down a rapid may go above its start
};

} // namespace cam
