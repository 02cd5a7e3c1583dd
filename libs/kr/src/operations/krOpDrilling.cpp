/*
 * Turns drill locations into moves. Calculation shifts the locations by the origin, keeps those
 * inside the region, orders them to shorten travel, and writes a rapid, a drill move and a retract
 * for each. The model, net and box play no part. Saving and loading add the enabled flag to the
 * shared settings.
 */
#include "operations/krOpDrilling.h"

#include <fmt/format.h>

#include "foundation/Str.h"
#include "foundation/progress.h"
#include "machining/CTool.h"
#include "operations/OperationRegistry.h"
#include "operations/SavedSettings.h"

namespace {

// Constructing this object enters the kind in the registry.
const OperationRegistration<krOpDrilling> registration;

void orderHoles(std::vector<Point>& holes)
{
    if (holes.empty())
        return;
    Point* start = &holes.front();
    for (Point& hole : holes) {
        if (start->x >= hole.x && start->y > hole.y)
            start = &hole;
    }
    std::swap(holes.front(), *start);

    // Each pass swaps the nearest remaining hole into place. From 0, holes at 5, 3, 1 become 3, 5,
    // 1, then 1, 5, 3, and the next pass puts 3 before 5. The time grows with the square of the
    // count.
    for (std::size_t next = 1; next < holes.size(); ++next) {
        const Point& previous = holes[next - 1];
        for (std::size_t later = next + 1; later < holes.size(); ++later) {
            if (holes[later].DistanceXY(previous) < holes[next].DistanceXY(previous))
                std::swap(holes[next], holes[later]);
        }
    }
}

} // namespace

bool krOpDrilling::Calculate(std::shared_ptr<kr::cl_geometry>, std::shared_ptr<kr::cl_net>, const kr::Bounds&,
                             const MachineRegion::Polylines& region, const Point& origin,
                             const std::shared_ptr<kr::progress>& progress)
{
    // The operation stays dirty until the end, so a cancelled calculation does not pass for a
    // finished one.
    SetDirty();
    Reset();

    progress->Begin(static_cast<int>(locations.size()), L"Offsetting Drill Locations");
    std::vector<Point> holes;
    for (const Point& location : locations) {
        if (region.Contains(location - origin))
            holes.push_back(location - origin);
        progress->Step();
    }

    orderHoles(holes);
    for (const Point& hole : holes) {
        moves.push_back(std::make_shared<CXYRapidMove>(Pointf(Point(hole.XY()))));
        moves.push_back(std::make_shared<CDrillMove>(hole.z));
        moves.push_back(std::make_shared<CRetractMove>());
    }

    progress->Done();
    if (progress->Killed())
        return false;
    ClearDirty();
    return true;
}

std::wstring krOpDrilling::GetName() const
{
    if (spotDrilling)
        return L"Spot Drill";
    return tool ? utf8ToWString(fmt::format("{:.3f} Drill", tool->GetDiameter())) : L"Drill";
}

void krOpDrilling::SetTool(std::shared_ptr<CTool> value)
{
    // Cleared first, so that an empty pointer removes the tool without relying on the base class.
    tool.reset();
    CMachineOp::SetTool(std::move(value));
}

kr::value_tree& krOpDrilling::ToJson(kr::value_tree& tree) const
{
    WriteShared(tree);
    tree["enabled"].SetInt(enabled ? 1 : 0);
    return tree;
}

bool krOpDrilling::FromJson(const kr::value_tree& tree)
{
    // The operation may have no tool yet, so one is made before the shared settings are read.
    if (!tool)
        tool = CTool::Create();
    ReadShared(tree);
    // Nobody asks whether the value was found: a missing one keeps the current flag, and loading
    // still succeeds.
    SettingsReader read(tree);
    read("enabled", enabled);
    return true;
}
