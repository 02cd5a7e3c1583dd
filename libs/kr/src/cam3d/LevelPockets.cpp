#include "cam3d/LevelPockets.h"

#include "cam3d/area_model.h"
#include "cam3d/cl_net.h"
#include "foundation/progress.h"

namespace cam {

using pocket_sort::PocketList;

ClipperLib::Paths ReachableArea(const kr::cl_net& net, double height, double tolerance)
{
    area_model model;
    net.Slice(model, height);
    model.Invert();
    std::vector<CPolyline> loops;
    model.Trace(loops, loops);

    ClipperLib::Paths area;
    for (CPolyline& loop : loops) {
        loop.Simplify(tolerance);
        area.push_back(kr::ToClipperPath(loop, kr::Rounding::Nearest));
    }
    return area;
}

PocketList PocketsInRegion(const MachineRegion::Polylines& region, const ClipperLib::Paths& reachable,
                           kr::progress& progress)
{
    progress.Split(3);
    // Simplified outlines can cross themselves at a saddle. BuildPocketTree would keep only the larger lobe of such an
    // island, and the cutter would go through the other one.
    PocketList slice;
    pocket_sort::AppendPockets(reachable, 0.0, slice);
    progress.Child(0)->Done();

    const auto polylines = [](const auto& outlines) {
        return std::vector<CPolyline>(outlines.begin(), outlines.end());
    };
    PocketList allowed;
    pocket_sort::BuildPocketTree(allowed, polylines(region.boundaries), polylines(region.islands), progress.Child(1));

    PocketList pockets;
    pocket_sort::IntersectPocketTrees(allowed, slice, pockets, progress.Child(2));
    return pockets;
}

} // namespace cam
