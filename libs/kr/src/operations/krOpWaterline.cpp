/*
 * Runs waterline finishing from model to moves, and saves and loads its settings. Calculate()
 * makes an empty layer for each level, builds the net, fills the layers with contours in parallel,
 * then passes the same layers to LinkByDepth() and CutStacks(). The order matters: contours need
 * the finished net, and linking needs the contours of all levels. A run that does not finish
 * leaves the operation dirty.
 */
#include "operations/krOpWaterline.h"

#include <algorithm>
#include <numbers>

#include "cam2d/PassCount.h"
#include "cam3d/cl_geometry.h"
#include "foundation/ThreadPool.h"
#include "foundation/Tuning.h"
#include "foundation/progress.h"
#include "machining/CTool.h"
#include "operations/DropContext.h"
#include "operations/OperationRegistry.h"
#include "operations/SavedSettings.h"

namespace {
const OperationRegistration<krOpWaterline> registration;
}

bool krOpWaterline::Calculate(std::shared_ptr<kr::cl_geometry> geometry, std::shared_ptr<kr::cl_net> net,
                              const kr::Bounds& box, const MachineRegion::Polylines& region, const Point& origin,
                              const std::shared_ptr<kr::progress>& progress)
{
    Reset();
    // Replaces what FromJson() may have loaded, so that a later ToJson() writes a value that fits
    // the current tolerance.
    arcFitTolerance = tolerance * kr::tuning::FinishLengthFactor();
    adaptiveStep = 0;

    progress->Begin(1, L"Waterline Toolpath");
    const auto offsetting = progress->AddChild(L"Offsetting Surface");
    const auto linking = progress->AddChild(L"Linking by Depth");
    const auto ordering = progress->AddChild(L"Reordering Toolpath");
    if (!tool)
        return false;

    const double slack = tolerance.ToMM();
    const kr::drop_cutter cutter = tool->GetDropCutter(kr::Dimension::Millimetres, 0.0);
    const double step = std::max(2.0 * slack, cutter.StepForTolerance(slack) / std::numbers::sqrt2);
    const cam::DropContext context{std::move(geometry), region, origin, box, cutter, slack, step};
    // Adds a progress child for each level, which has to happen before the threads below start
    // using them.
    std::vector<layer_t> layers = BuildLayers(box, *progress);
    if (!context.BuildNet(*net, offsetting))
        return false;

    // Each index writes to its own layer only, while the net and the context are shared as const,
    // so the levels need no lock.
    kr::run_parallel(static_cast<int>(layers.size()), [&](int begin, int end) {
        for (int i = begin; i < end; ++i)
            CalculateLayer(layers[i], *net, context);
    });
    LinkByDepth(layers, context, *linking);
    CutStacks(layers, context, *ordering);
    // A kill can stop any stage halfway, with contours or links missing, so the moves made so far
    // are thrown away.
    if (progress->Killed()) {
        Reset();
        return false;
    }
    progress->Done();
    ClearDirty();
    return true;
}

std::vector<krOpWaterline::layer_t> krOpWaterline::BuildLayers(const kr::Bounds& box, kr::progress& progress) const
{
    const double spacing = stepdown.ToMM();
    std::vector<layer_t> layers;
    // Without this check a stepdown of 0 would make the quotient infinite and the loop endless. A
    // box 10 high with a stepdown of 3 gives levels at 3, 6 and 9 below its top; the top itself
    // gets none.
    if (cam::PassCount(box.Size().z, spacing)) {
        for (int level = 1; level <= box.Size().z / spacing; ++level)
            layers.push_back({box.max.z - level * spacing, progress.AddChild(), {}});
    }
    return layers;
}

void krOpWaterline::Reset()
{
    MoveListOp::Reset();
    SetDirty();
}

kr::value_tree& krOpWaterline::ToJson(kr::value_tree& tree) const
{
    CMachineOp::ToJson(tree);
    tree["stepdown"].SetDouble(stepdown.ToMM());
    tree["minAngle"].SetDouble(minAngle);
    tree["depthFirst"].SetBool(depthFirst);
    tree["fullRetractsOnly"].SetBool(fullRetractsOnly);
    tree["adaptiveStep"].SetUInt(adaptiveStep);
    tree["enableArcFit"].SetBool(arcFit);
    tree["arcFitTolerance"].SetDouble(arcFitTolerance.ToMM());
    tree["helixAngle"].SetDouble(helixAngle);
    return tree;
}

bool krOpWaterline::FromJson(const kr::value_tree& tree)
{
    constexpr auto ExactTypes = SettingsReader::Types::Exact;
    // Kept apart from the second reader because only that one is asked for FoundAll(): a tree
    // without depthFirst or helixAngle still loads.
    SettingsReader readOptional(tree);
    readOptional("depthFirst", depthFirst, ExactTypes);
    readOptional("helixAngle", helixAngle, ExactTypes);

    SettingsReader read(tree);
    read("feedrate", feedrate);
    read("enabled", enabled, ExactTypes);
    read("stepdown", stepdown);
    read("minAngle", minAngle);
    read("fullRetractsOnly", fullRetractsOnly, ExactTypes);
    read("adaptiveStep", adaptiveStep);
    read("enableArcFit", arcFit, ExactTypes);
    read("arcFitTolerance", arcFitTolerance, ExactTypes);
    minAngle = ClampSurfaceAngle(minAngle);
    return ReadShared(tree) && read.FoundAll();
}
