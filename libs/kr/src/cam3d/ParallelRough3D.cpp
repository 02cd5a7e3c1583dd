/*
 * Clears the area inside the boundaries in levels from the top down. The boundaries are merged
 * into regions, one net of cutter positions is built over all of them, and each region gets its
 * own stack of layers, which are cleared in parallel. The passes are then ordered, recorded as the
 * material that each level leaves, and given a safe height for the rapid to each start. Results
 * gather in `paths` and `safeHeights`, which share their indices, and cancelling is checked for
 * between stages.
 */
#include "cam3d/ParallelRough3D.h"

#include <algorithm>
#include <numbers>

#include <fmt/format.h>

#include "cam2d/OrderPaths.h"
#include "cam2d/PassCount.h"
#include "cam2d/Stepover.h"
#include "cam3d/MaterialLeft.h"
#include "cam3d/ParallelRough3DLayer.h"
#include "cam3d/cl_net.h"
#include "foundation/Dimension.h"
#include "foundation/Exception.h"
#include "foundation/Log.h"
#include "foundation/Stopwatch.h"
#include "foundation/ThreadPool.h"
#include "foundation/progress.h"
#include "geometry/Regions.h"
#include "machining/CTool.h"

namespace cam {
namespace {

using Layers = std::vector<ParallelRough3DLayer>;

constexpr double NetDeviation = 0.001;
/// How many tolerances a rapid stays above what the level before left, and a following pass away from the surface.
constexpr double MarginTolerances = 3.0;

kr::Bounds machiningBox(const ParallelRough3D& engine)
{
    kr::Bounds box;
    for (const CPolyline2d& boundary : engine.boundaries)
        box.Include(boundary.GetBounds3d());
    box.ExpandXY(engine.tool->GetDiameterMM());
    // Z is set last and replaces whatever the boundaries brought into the box.
    box.SetMinZ(engine.bottomZ);
    box.SetMaxZ(engine.topZ);
    return box;
}

/// Null when cancelled.
std::shared_ptr<kr::cl_net> buildNet(const RoughingSettings& settings, const std::shared_ptr<DropCutterTarget>& target,
                                     const kr::Bounds& box, const std::shared_ptr<kr::progress>& progress)
{
    const kr::Stopwatch stopwatch;
    const double tolerance = settings.tolerance;
    const kr::drop_cutter cutter = settings.tool->GetDropCutter(kr::Dimension::Millimetres, settings.stockToLeave);
    // A square with this side has the whole step as its diagonal: a step of 1.0 gives sides of
    // about 0.707.
    const double step = cutter.StepForTolerance(tolerance) / std::numbers::sqrt2;
    auto net = std::make_shared<kr::cl_net>(NetDeviation);
    if (!net->Build(target, box, step, tolerance, cutter, box.min.z, tolerance, progress) || progress->Killed())
        return nullptr;
    kr::LogInfo(
        fmt::format("ParallelRough3D - cl net over {:.1f} x {:.1f} mm (step {:.4f} to {:.4f} mm) built in {:.3f} s",
                    box.Size().x, box.Size().y, tolerance, step, stopwatch.Seconds()));
    return net;
}

double lowestCutterHeight(const kr::cl_net& net, const kr::Bounds& box)
{
    double lowest = 0.0;
    double highest = 0.0;
    net.ZRange(lowest, highest, /*skipNoContact*/ false, box);
    return lowest;
}

MachineRegion::Polylines toMachineRegion(const Region2d& region)
{
    MachineRegion::Polylines polylines;
    polylines.boundaries.push_back(region.outer.ToPointfList());
    for (const CPolyline2d& hole : region.holes)
        polylines.islands.push_back(hole.ToPointfList());
    return polylines;
}

/// How high the material that stays between two passes stands above their level. Nothing when they lie so far apart
/// that some is not cut at all.
std::optional<double> scallopHeight(const RoughingSettings& settings)
{
    // In their corners and at their centre, rings leave places that are a whole stepover away.
    const double farthest = settings.offsetPocketing ? settings.stepover : settings.stepover / 2.0;
    // With a ball of radius 5 and a stepover of 4, parallel passes leave 5 - √(25 - 4), about
    // 0.42, while rings leave 5 - √(25 - 16) = 2. Beyond the cutter's radius there is no height to
    // return.
    return settings.tool->GetDropCutter(kr::Dimension::Millimetres, 0.0).HeightAt(farthest);
}

/// Evenly spaced levels below `top`, the last one a tolerance above `bottom`.
Layers makeLayers(const RoughingSettings& settings, const MachineRegion::Polylines& region, double top, double bottom,
                  kr::progress& progress)
{
    const double lowest = bottom + settings.tolerance;
    const std::optional<int> count = PassCount(top - lowest, settings.stepdown);
    if (!count)
        throw kr::Exception("The stepdown is too small");
    if (*count == 0)
        return {};

    progress.Split(*count);
    // With a top of 10, a bottom of 0, a tolerance of 0.1 and three passes, the spacing is 3.3 and
    // the levels lie at 6.7, 3.4 and 0.1. A count of zero has already returned, so it cannot
    // become the divisor.
    const double spacing = (top - lowest) / *count;
    const std::optional<double> scallop = scallopHeight(settings);
    Layers layers(*count);
    for (int i = 0; i < *count; ++i) {
        ParallelRough3DLayer& layer = layers[i];
        // Assigns the base part alone; the layer's own fields are filled in below.
        static_cast<RoughingSettings&>(layer) = settings;
        layer.region = region;
        layer.height = i + 1 == *count ? lowest : top - (i + 1) * spacing;
        layer.bandHeight = settings.followSurface ? spacing : 0.0;
        // The top level has none before it, and without a scallop height some material may stand
        // uncut, so neither case sets an offset. With a spacing of 3.3, a scallop of 0.42 and a
        // tolerance of 0.1 the offset is 4.02, which ends 0.72 above the level before.
        if (i > 0 && scallop)
            layer.safeHeightOffset = spacing + *scallop + MarginTolerances * settings.tolerance;
        layer.progress = progress.Child(i);
    }
    return layers;
}

// Layers run side by side, so the summed times can exceed the wall time.
void logTimings(const Layers& layers, double wallSeconds)
{
    ParallelRough3DLayer::Timings sum;
    for (const ParallelRough3DLayer& layer : layers) {
        sum.total += layer.timings.total;
        sum.slicing += layer.timings.slicing;
        sum.pocketTree += layer.timings.pocketTree;
        sum.pocketing += layer.timings.pocketing;
        sum.finishing += layer.timings.finishing;
    }
    kr::LogInfo(fmt::format("ParallelRough3D -   {} layers in {:.3f} s wall; summed over threads {:.3f} s: z-level "
                            "{:.3f}, pocket tree {:.3f}, pocketing {:.3f}, finishing {:.3f}",
                            layers.size(), wallSeconds, sum.total, sum.slicing, sum.pocketTree, sum.pocketing,
                            sum.finishing));
}

/// A rapid comes down over the start of a path of `layer` no lower than just above the level before, and stops a gap
/// above all that the levels before can have left under the cutter: beside a wall, a level may reach a little farther
/// than those above it did.
void placeApproaches(ParallelRough3DLayer& layer, std::size_t levelsBefore, const MaterialLeft& left)
{
    // Every path gets an entry, even without an offset, because appendLayer reads both lists by
    // the same index.
    layer.safeHeights.assign(layer.paths.size(), ParallelRough3D::NoSafeHeight);
    if (layer.safeHeightOffset <= 0.0)
        return;
    const double aboveLevelBefore = layer.height + layer.safeHeightOffset;
    for (std::size_t i = 0; i < layer.paths.size(); ++i) {
        const CPolyline& path = layer.paths[i];
        layer.safeHeights[i] =
            path.IsEmpty() ? aboveLevelBefore
                           : std::max(aboveLevelBefore, left.LowestClearHeight(path.First().XY(), levelsBefore) +
                                                            MarginTolerances * layer.tolerance);
    }
}

// Moves the paths out of the layer, so its approaches must have been placed before.
void appendLayer(ParallelRough3DLayer& layer, ParallelRough3D& engine)
{
    for (std::size_t i = 0; i < layer.paths.size(); ++i) {
        engine.paths.push_back(std::move(layer.paths[i]));
        engine.safeHeights.push_back(layer.safeHeights[i]);
    }
}

} // namespace

bool ParallelRough3D::Calculate(const std::shared_ptr<DropCutterTarget>& target)
{
    const kr::Stopwatch stopwatch;
    // Cleared before the checks, so that an exception or a cancel leaves no results of an earlier
    // run.
    paths.clear();
    safeHeights.clear();
    if (!tool)
        throw kr::Exception("Invalid tool");
    if (!IsUsableStepover(stepover))
        throw kr::Exception("The stepover is too small");

    progress->Begin();
    const auto sorting = progress->AddChild(1.0, L"");
    const auto sampling = progress->AddChild(20.0, L"Offsetting Surface");
    const auto roughing = progress->AddChild(2.0, L"Roughing Toolpath");

    const std::vector<Region2d> regions = MakeRegions(boundaries, RegionMerge::Merge, tolerance, sorting);
    kr::LogInfo(fmt::format("ParallelRough3D - sorted {} boundaries into {} regions in {:.3f} s", boundaries.size(),
                            regions.size(), stopwatch.Seconds()));

    if (!regions.empty()) {
        const kr::Bounds box = machiningBox(*this);
        const auto net = buildNet(*this, target, box, sampling);
        if (!net)
            return false;
        const double bottom = std::max(bottomZ, lowestCutterHeight(*net, box));
        // Nothing can be cut below the top, which counts as success with no paths.
        if (bottom > topZ) {
            progress->Done();
            return true;
        }

        roughing->Split(static_cast<int>(regions.size()));
        for (int i = 0; i < std::ssize(regions) && !roughing->Killed(); ++i) {
            const kr::Stopwatch regionWatch;
            // The result is not needed here: a cancel ends the loop and shows in the last return.
            // Regions finished before it stay in `paths`, so after a false result the list may be
            // incomplete.
            CalculateRegion(target, toMachineRegion(regions[i]), net, topZ, bottom, roughing->Child(i));
            kr::LogInfo(fmt::format("ParallelRough3D - region {} of {} in {:.3f} s", i + 1, regions.size(),
                                    regionWatch.Seconds()));
        }
    }
    progress->Done();
    kr::LogInfo(fmt::format("ParallelRough3D - total {:.3f} s, {} paths", stopwatch.Seconds(), paths.size()));
    return !progress->Killed();
}

bool ParallelRough3D::CalculateRegion(const std::shared_ptr<DropCutterTarget>& target,
                                      const MachineRegion::Polylines& region, const std::shared_ptr<kr::cl_net>& net,
                                      double top, double bottom, const std::shared_ptr<kr::progress>& regionProgress)
{
    // Keeps three tolerances farther off than the cutter of the net: a tolerance of 0.01 and 0.5
    // of stock to leave give 0.53 here and 0.5 there.
    const kr::drop_cutter cutter =
        tool->GetDropCutter(kr::Dimension::Millimetres, MarginTolerances * tolerance + stockToLeave);
    Layers layers = makeLayers(*this, region, top, bottom, *regionProgress);
    kr::ThreadPool pool;
    const auto forEachLayer = [&](const auto& work) {
        kr::parallel_for(pool, static_cast<int>(layers.size()), [&](int begin, int end) {
            // Asked before every layer, so that a cancel skips those not yet begun.
            for (int i = begin; i < end && !layers[i].progress->Killed(); ++i)
                work(layers[i]);
        });
    };

    const kr::Stopwatch clearing;
    forEachLayer([&](ParallelRough3DLayer& layer) { CalculateLayer(layer, target, cutter, net); });
    // A cancel up to here adds nothing of this region to `paths`. A later one still lets the
    // layers be appended, and only the return value tells of it.
    if (progress->Killed())
        return false;
    logTimings(layers, clearing.Seconds());

    const kr::Stopwatch merging;
    // Must come before the approaches, which are stored by path index and measured over each
    // path's first point.
    forEachLayer([](ParallelRough3DLayer& layer) { OrderPaths(layer.paths); });
    MaterialLeft left(tool->GetDropCutter(kr::Dimension::Millimetres, 0.0), top, tolerance, layers.size());
    kr::parallel_for(pool, static_cast<int>(layers.size()), [&](int begin, int end) {
        for (int i = begin; i < end; ++i)
            left.SetLevel(i, layers[i].paths);
    });
    // Needs a loop of its own, because no height may be asked for while a level is being set.
    // Layer 2 asks about levels 0 and 1, the ones cut before it.
    kr::parallel_for(pool, static_cast<int>(layers.size()), [&](int begin, int end) {
        for (int i = begin; i < end; ++i)
            placeApproaches(layers[i], i, left);
    });
    // Runs in order on one thread, so that the region's paths go from the top level down and the
    // shared lists need no lock.
    for (ParallelRough3DLayer& layer : layers)
        appendLayer(layer, *this);
    kr::LogInfo(
        fmt::format("ParallelRough3D -   linking and merging {} paths in {:.3f} s", paths.size(), merging.Seconds()));
    regionProgress->Done();
    return !progress->Killed();
}

} // namespace cam
