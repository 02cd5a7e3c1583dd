/*
 * Holds the settings that operations have in common and moves them to and from a value tree.
 * WriteShared and ReadShared carry the common part, to which ToJson adds the feed rate and the
 * enabled flag. The tolerance passes through the same lower limit whether it is set or loaded.
 */
#include "operations/CMachineOp.h"

#include "foundation/UniqueId.h"
#include "machining/CTool.h"
#include "operations/SavedSettings.h"

namespace {

constexpr const char* IdPrefix = "MOP";
constexpr std::size_t ShortestId = 6;
constexpr double FinestTolerance = 0.001;

kr::Dimension usableTolerance(kr::Dimension tolerance)
{
    return tolerance.ToMM() >= FinestTolerance ? tolerance : kr::Dimension::FromMM(FinestTolerance);
}

} // namespace

// A copied operation keeps the id of its source, since the defaulted copy does not come through
// here.
CMachineOp::CMachineOp() : tool(MakeDefaultTool()), id(kr::MakeUniqueId(IdPrefix)) {}

void CMachineOp::SetTool(std::shared_ptr<CTool> value)
{
    if (value) {
        tool = std::move(value);
        SetRPM(tool->GetRPM());
    }
    // Marks the moves as outdated even when an empty pointer left the tool unchanged.
    SetDirty();
}

void CMachineOp::SetTolerance(kr::Dimension value)
{
    Change(tolerance, usableTolerance(value));
}

void CMachineOp::SetId(std::string value)
{
    id = value.size() < ShortestId ? kr::MakeUniqueId(IdPrefix) : std::move(value);
}

kr::value_tree& CMachineOp::ToJson(kr::value_tree& tree) const
{
    // Goes first, because it makes the tree a map before the other keys are added.
    WriteShared(tree);
    tree["feedrate"].SetDouble(feedrate.ToMM());
    tree["enabled"].SetBool(enabled);
    return tree;
}

void CMachineOp::WriteShared(kr::value_tree& tree) const
{
    tree.SetMap();
    tree["type"].SetString(GetTypeKey());
    tree["uuid"].SetString(id);
    // Without a description this saves the kind's name, which ReadShared then stores as a
    // description.
    tree["description"].SetWString(GetDisplayName());
    tree["tolerance"].SetDouble(tolerance.ToMM());
    tree["plungerate"].SetDouble(plungerate.ToMM());
    tree["rpm"].SetUInt(static_cast<unsigned>(rpm));
    if (tool)
        tool->ToJson(tree["tool"]);
}

bool CMachineOp::ReadShared(const kr::value_tree& tree)
{
    if (std::string savedId; tree.Get("uuid").GetString(savedId))
        SetId(savedId);
    if (std::wstring text; tree.Get("description").GetWString(text) && !text.empty())
        SetDescription(text);
    // The old tool may be shared, so it is replaced and not read into.
    if (const auto savedTool = CTool::Create(); savedTool->FromJson(tree.Get("tool")))
        tool = savedTool;

    // These values bypass the setters, so the tolerance limit is applied again below. The tool was
    // also assigned directly, so its own speed does not replace the saved rpm.
    SettingsReader read(tree);
    read("tolerance", tolerance);
    read("plungerate", plungerate);
    read("rpm", rpm);
    tolerance = usableTolerance(tolerance);
    return read.FoundAll();
}
