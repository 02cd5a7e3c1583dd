/*
 * Drives the calculation of the parallel finish, and saves and loads its settings. Calculate
 * empties the move list, prepares the geometry and the cutter, and leaves the passes to CutPasses,
 * which appends to that list. The geometry is shared with the caller, so the temporary surfaces
 * are taken out again whether the passes are finished, cancelled or end in an exception.
 */
#include "operations/krOpParallelFinish.h"

#include "cam3d/cl_geometry.h"
#include "foundation/progress.h"
#include "machining/CTool.h"
#include "operations/DropContext.h"
#include "operations/OperationRegistry.h"
#include "operations/SavedSettings.h"
#include "operations/TimingLine.h"

namespace {

const OperationRegistration<krOpParallelFinish> registration;

constexpr double VerticalSurfaceToToolDiameter = 0.1;

} // namespace

bool krOpParallelFinish::Calculate(std::shared_ptr<kr::cl_geometry> geometry, std::shared_ptr<kr::cl_net>,
                                   const kr::Bounds& box, const MachineRegion::Polylines& region, const Point& origin,
                                   const std::shared_ptr<kr::progress>& progress)
{
    const kr::Stopwatch stopwatch;
    SetDirty();
    Reset();
    // Tested after the reset, so a run without a tool leaves no old moves behind and the operation
    // stays dirty.
    if (!tool)
        return false;

    // The size passed on follows the tool: 1 mm for a diameter of 10 mm. A separate progress
    // object keeps this step out of the caller's shares.
    if (limitSurfaceAngle)
        geometry->AddVerticalSurfaces(VerticalSurfaceToToolDiameter * tool->GetDiameterMM(), kr::progress::Create());
    try {
        const kr::drop_cutter cutter = tool->GetDropCutter(kr::Dimension::Millimetres, 0.0);
        const double step = cutter.StepForTolerance(tolerance.ToMM());
        CutPasses({geometry, region, origin, box, cutter, tolerance.ToMM(), step}, *progress);
    } catch (...) {
        // Otherwise the next operation on this geometry, such as the pencil part of a composite
        // finish, would meet these surfaces too.
        geometry->RemoveTemporary();
        throw;
    }
    const bool finished = !progress->Killed();
    geometry->RemoveTemporary();

    if (finished)
        ClearDirty();
    PrintTimingLine("Parallel Finish", stopwatch);
    return finished;
}

krOpParallelFinish::Direction krOpParallelFinish::ReadDirection(const kr::value_tree& tree)
{
    int code = 0;
    tree.Get("direction").GetInt(code, /*convert*/ true);
    const auto saved = static_cast<Direction>(code);
    return saved == Direction::AlongY || saved == Direction::Both ? saved : Direction::AlongX;
}

kr::value_tree& krOpParallelFinish::ToJson(kr::value_tree& tree) const
{
    CMachineOp::ToJson(tree);
    tree["stepover"].SetDouble(stepover.ToMM());
    tree["direction"].SetUInt(static_cast<unsigned>(direction));
    tree["maxAngle"].SetDouble(maxAngle);
    tree["limitSurfaceAngle"].SetBool(limitSurfaceAngle);
    tree["dontMachineTop"].SetBool(dontMachineTop);
    return tree;
}

bool krOpParallelFinish::FromJson(const kr::value_tree& tree)
{
    ReadShared(tree);
    SettingsReader read(tree);
    read("feedrate", feedrate);
    read("enabled", enabled);
    read("stepover", stepover);
    read("maxAngle", maxAngle);
    read("limitSurfaceAngle", limitSurfaceAngle);
    read("dontMachineTop", dontMachineTop);
    maxAngle = ClampSurfaceAngle(maxAngle);
    direction = ReadDirection(tree);
    // Missing keys are not reported, so a partial map still loads.
    return true;
}
