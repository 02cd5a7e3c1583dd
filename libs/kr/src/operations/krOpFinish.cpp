/*
 * Runs three child operations as one finish: the composite holds the settings, copies them into
 * its waterline, parallel and pencil parts, and has each part calculate and write its own moves.
 * ConfigureParts is the route by which settings reach the parts, so the constructor, the setters
 * and FromJson all call it after changing a member. Calculate hands the same geometry and net to
 * the parts in cutting order, and marks the composite clean only after the last part is done.
 */
#include "operations/krOpFinish.h"

#include "foundation/progress.h"
#include "machining/COutput.h"
#include "operations/OperationRegistry.h"
#include "operations/SavedSettings.h"

namespace {
const OperationRegistration<krOpFinish> registration;
}

krOpFinish::krOpFinish()
{
    // Set before ConfigureParts, which puts them over the parts' own defaults: the pencil part
    // starts at 5 and 2 inches and ends at 10 and 10.
    feedrate = {Inch, 10.0};
    plungerate = {Inch, 10.0};
    ConfigureParts();
}

void krOpFinish::ConfigureParts()
{
    for (CMachineOp3D* part : Parts()) {
        part->SetTool(tool);
        part->SetRPM(rpm);
        part->SetFeedrate(feedrate);
        part->SetPlungerate(plungerate);
        part->SetTolerance(tolerance);
        part->SetVisible(visible);
    }
    waterline.SetStepdown(stepdown);
    waterline.SetMinAngle(maxAngle);
    parallel.SetStepover(stepover);
    parallel.SetMaxAngle(maxAngle);
    parallel.SetDirection(direction);
    parallel.SetDontMachineTop(dontMachineTop);
}

bool krOpFinish::Calculate(std::shared_ptr<kr::cl_geometry> geometry, std::shared_ptr<kr::cl_net> net,
                           const kr::Bounds& box, const MachineRegion::Polylines& region, const Point& origin,
                           const std::shared_ptr<kr::progress>& progress)
{
    // Counts as success, and leaves the dirty flag and the parts' moves as they were.
    if (!enabled) {
        progress->Done();
        return true;
    }

    // Marked first, so that a failed or cancelled part leaves the whole composite dirty.
    SetDirty();
    progress->Split(static_cast<int>(Parts().size()));
    for (int index = 0; CMachineOp3D * part : Parts()) {
        const auto share = progress->Child(index++);
        // Compares addresses, since Parts() points at this object's members. The cancel check is
        // still needed after a part succeeds: the pencil part can return true although the run was
        // cancelled while it wrote its moves.
        if (part == &parallel && finishType == FinishType::Finish2D)
            part->Reset(); // or the passes of an earlier calculation would still be cut
        else if (!part->Calculate(geometry, net, box, region, origin, share) || progress->Killed())
            return false;
        share->Done();
    }
    progress->Finish();
    ClearDirty();
    return true;
}

bool krOpFinish::Output(COutput& output, const std::shared_ptr<kr::progress>& progress)
{
    if (enabled && visible) {
        progress->Split(static_cast<int>(Parts().size()));
        output.Comment("Finish Operation");
        for (int index = 0; CMachineOp3D * part : Parts()) {
            if (!part->Output(output, progress->Child(index++)) || progress->Killed())
                return false;
        }
    }
    progress->Done();
    return true;
}

void krOpFinish::Reset()
{
    for (CMachineOp3D* part : Parts())
        part->Reset();
}

std::wstring krOpFinish::GetName() const
{
    switch (finishType) {
    case FinishType::Finish3D:
        return L"3D Finish Operation";
    case FinishType::Finish2AndAHalfD:
        return L"2.5D Finish Operation";
    default:
        return L"2D Finish Operation";
    }
}

void krOpFinish::SetTool(std::shared_ptr<CTool> value)
{
    // A null tool keeps the current one, but the operation still becomes dirty.
    if (value)
        tool = std::move(value);
    SetDirty();
    ConfigureParts();
}

void krOpFinish::SetRPM(int value)
{
    // The base call must come first, here and in the setters below: ConfigureParts reads the
    // member, so in the other order the parts would get the old value.
    CMachineOp::SetRPM(value);
    ConfigureParts();
}

void krOpFinish::SetFeedrate(kr::Dimension value)
{
    CMachineOp::SetFeedrate(value);
    ConfigureParts();
}

void krOpFinish::SetPlungerate(kr::Dimension value)
{
    CMachineOp::SetPlungerate(value);
    ConfigureParts();
}

void krOpFinish::SetTolerance(kr::Dimension value)
{
    CMachineOp::SetTolerance(value);
    ConfigureParts();
}

void krOpFinish::SetVisible(bool value)
{
    CMachineOp::SetVisible(value);
    ConfigureParts();
}

kr::value_tree& krOpFinish::ToJson(kr::value_tree& tree) const
{
    CMachineOp::ToJson(tree);
    // Lengths are saved in millimetres whatever their unit, so the default of 0.1 inch is written
    // as 2.54.
    tree["stepover"].SetDouble(stepover.ToMM());
    tree["stepdown"].SetDouble(stepdown.ToMM());
    tree["finishType"].SetInt(static_cast<int>(finishType));
    tree["maxAngle"].SetDouble(maxAngle);
    tree["dontMachineTop"].SetBool(dontMachineTop);
    tree["direction"].SetUInt(static_cast<unsigned>(direction));
    return tree;
}

bool krOpFinish::FromJson(const kr::value_tree& tree)
{
    ReadShared(tree);
    SettingsReader read(tree);
    read("feedrate", feedrate);
    read("enabled", enabled);
    read("stepover", stepover);
    read("stepdown", stepdown);
    read("maxAngle", maxAngle);
    read("dontMachineTop", dontMachineTop);
    int typeCode = static_cast<int>(finishType);
    read("finishType", typeCode);
    finishType = static_cast<FinishType>(typeCode);
    maxAngle = ClampSurfaceAngle(maxAngle);
    direction = krOpParallelFinish::ReadDirection(tree);

    SetDirty();
    // The map holds nothing of the parts' own, so without this call they would go on with the
    // settings from before the load.
    ConfigureParts();
    return true;
}
