#include "cam3d/ParallelRough3DLayer.h"

#include <numbers>

#include "cam2d/ParallelPocket2.h"
#include "cam2d/PocketTree.h"
#include "cam3d/ParallelRough3D.h"
#include "cam3d/RegionOffsetTree.h"
#include "cam3d/SurfaceBand.h"
#include "cam3d/area_model.h"
#include "cam3d/cl_net.h"
#include "foundation/Stopwatch.h"
#include "foundation/progress.h"

namespace cam {
namespace {

using pocket_sort::PocketList;

/// The outlines, outer and inner, of the area where the cutter gets below the top of the level's band.
ClipperLib::Paths reachableArea(const ParallelRough3DLayer& layer, const kr::cl_net& net)
{
    area_model model;
    net.Slice(model, layer.height + layer.bandHeight);
    model.Invert();
    std::vector<CPolyline> loops;
    model.Trace(loops, loops);

    ClipperLib::Paths area;
    for (CPolyline& loop : loops) {
        loop.Simplify(layer.tolerance);
        area.push_back(kr::ToClipperPath(loop, kr::Rounding::Nearest));
    }
    return area;
}

PocketList pocketsInRegion(const MachineRegion::Polylines& region, const ClipperLib::Paths& reachable,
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

std::vector<CPolyline> ringPasses(const pocket_sort::pocket_node& pocket, const RoughingSettings& settings,
                                  const std::shared_ptr<kr::progress>& progress)
{
    RegionOffsetTree tree(settings.tolerance);
    tree.AddBoundary(pocket.contour.Points());
    for (const CPolyline& island : pocket.islands)
        tree.AddIsland(island.Points());
    std::vector<CPolyline> passes;
    tree.Calculate(settings.stepover, settings.stepover, settings.reverseOffsets, passes, progress);
    return passes;
}

std::vector<CPolyline> rowPasses(const pocket_sort::pocket_node& pocket, const RoughingSettings& settings,
                                 const std::shared_ptr<kr::progress>& progress)
{
    ParallelPocket2 raster;
    raster.AddBoundaryContour(pocket.contour);
    for (const CPolyline& island : pocket.islands)
        raster.AddIslandContour(island);
    raster.CalculateRaster(settings.stepover, /*alongX*/ true, nullptr, /*addOutlinePasses*/ true, progress);
    return std::move(raster.results);
}

void placePasses(std::vector<CPolyline> passes, ParallelRough3DLayer& layer, const DropCutterTarget& target,
                 const kr::drop_cutter& cutter)
{
    const SurfaceBand band{layer.height, layer.height + layer.bandHeight, layer.tolerance};
    const double dropStep = cutter.StepForTolerance(layer.tolerance) / std::numbers::sqrt2;
    for (CPolyline& pass : passes) {
        if (pass.IsEmpty() || layer.progress->Killed())
            continue;
        pass.SetZ(layer.height);
        if (layer.followSurface)
            band.Follow(pass, target, cutter, dropStep);
        else
            pass.Simplify(layer.tolerance);
        layer.paths.push_back(std::move(pass));
    }
}

} // namespace

bool ParallelRough3D::CalculateLayer(ParallelRough3DLayer& layer, const std::shared_ptr<DropCutterTarget>& target,
                                     const kr::drop_cutter& cutter, const std::shared_ptr<kr::cl_net>& net)
{
    const kr::Stopwatch stopwatch;
    kr::progress& stages = *layer.progress;
    stages.Begin();
    stages.Split({2.0, 1.0, 7.0});
    layer.timings = {};

    const ClipperLib::Paths reachable = reachableArea(layer, *net);
    stages.Child(0)->Done();
    layer.timings.slicing = stopwatch.Seconds();

    const PocketList pockets = pocketsInRegion(layer.region, reachable, *stages.Child(1));
    layer.timings.pocketTree = stopwatch.Seconds() - layer.timings.slicing;

    const auto clearing = stages.Child(2);
    clearing->Split(static_cast<int>(pockets.size()));
    for (int i = 0; i < std::ssize(pockets) && !stages.Killed(); ++i) {
        const kr::Stopwatch pocketing;
        auto passes = (layer.offsetPocketing ? ringPasses : rowPasses)(*pockets[i], layer, clearing->Child(i));
        clearing->Child(i)->Done();
        layer.timings.pocketing += pocketing.Seconds();

        const kr::Stopwatch finishing;
        placePasses(std::move(passes), layer, *target, cutter);
        layer.timings.finishing += finishing.Seconds();
    }
    layer.timings.total = stopwatch.Seconds();
    stages.Finish();
    return true;
}

} // namespace cam
