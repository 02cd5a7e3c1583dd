/*
 * Clears one level of one region. The net, sliced at the top of the band, gives the area within
 * reach; the region's pockets in it are filled with rings or rows, and these passes get their
 * heights and join the layer's paths. The layer is both input and output: it also serves as the
 * settings of the helpers, and its progress is shared out 2 : 1 : 7 among slicing, sorting into
 * pockets and clearing. Cancelling keeps the passes placed so far.
 */
#include "cam3d/ParallelRough3DLayer.h"

#include <numbers>

#include "cam2d/ParallelPocket2.h"
#include "cam2d/PocketTree.h"
#include "cam3d/LevelPockets.h"
#include "cam3d/ParallelRough3D.h"
#include "cam3d/RegionOffsetTree.h"
#include "cam3d/SurfaceBand.h"
#include "cam3d/cl_net.h"
#include "foundation/Stopwatch.h"
#include "foundation/progress.h"

namespace cam {
namespace {

using pocket_sort::PocketList;

std::vector<CPolyline> ringPasses(const pocket_sort::pocket_node& pocket, const RoughingSettings& settings,
                                  const std::shared_ptr<kr::progress>& progress)
{
    RegionOffsetTree tree(settings.tolerance);
    tree.AddBoundary(pocket.contour.Points());
    for (const CPolyline& island : pocket.islands)
        tree.AddIsland(island.Points());
    std::vector<CPolyline> passes;
    // A cancelled or refused calculation appends nothing, so the caller then gets an empty list.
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
    // `results` is a member of a local, which a plain return would copy.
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
        // `Follow` replaces the heights and does its own simplifying, since it needs the dense
        // points first.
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
    // Pocketing and finishing are summed over the pockets, so they must start from zero.
    layer.timings = {};

    // A pass may climb to the top of the band, so the slice is taken there: a level at 10 with a
    // band of 2 is sliced at 12.
    const ClipperLib::Paths reachable = ReachableArea(*net, layer.height + layer.bandHeight, layer.tolerance);
    stages.Child(0)->Done();
    layer.timings.slicing = stopwatch.Seconds();

    const PocketList pockets = PocketsInRegion(layer.region, reachable, *stages.Child(1));
    // The watch runs on from the start: 5 s now, less 3 s of slicing, leaves 2 s.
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
