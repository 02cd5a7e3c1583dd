#include "cam2d/ContourOp.h"

#include "cam2d/ContourPasses.h"
#include "cam2d/CutterOffsetCheck.h"
#include "cam2d/HoldingTabs.h"
#include "cam2d/OrderPaths.h"
#include "cam2d/PassCount.h"
#include "cam2d/RegionOffset.h"
#include "cam2d/ToolpathMoveWriter.h"
#include "foundation/Str.h"
#include "foundation/progress.h"
#include "machining/CTool.h"

#include <algorithm>
#include <optional>

namespace {

constexpr double SmallestOffset = 0.005;
/// A tab belongs to the paths within this many cutter offsets of it.
constexpr double TabReach = 1.1;
/// The z that marks a point as lying on a tab.
constexpr double TabMark = 1000.0;
constexpr double MarkedPathTolerance = 1e-8;
constexpr double RampShareOfFeedrate = 1.0 / 3.0;

/// The interval around `middle`; nothing when it would reach all round a closed path.
std::optional<cam::TabInterval> intervalAround(double middle, double halfSpan, bool closed)
{
    const double start = middle - halfSpan;
    const double end = middle + halfSpan;
    if (!closed)
        return cam::TabInterval{std::max(start, 0.0), std::min(end, 1.0)};
    if (halfSpan >= 0.5)
        return std::nullopt;
    if (start < 0.0)
        return cam::TabInterval{end, start + 1.0, true};
    if (end > 1.0)
        return cam::TabInterval{end - 1.0, start, true};
    return cam::TabInterval{start, end};
}

} // namespace

template <typename T>
void ContourOp::SetAndReset(T& setting, T value)
{
    if (setting != value)
        Reset();
    setting = value;
}

void ContourOp::SetStockToLeave(double thickness)
{
    SetAndReset(stockToLeave, thickness);
}

void ContourOp::SetClimb(bool on)
{
    SetAndReset(climb, on);
}

void ContourOp::SetTabWidth(double width)
{
    SetAndReset(tabWidth, width);
}

void ContourOp::SetTabHeight(double height)
{
    SetAndReset(tabHeight, height);
}

void ContourOp::ClearTabs()
{
    const std::lock_guard lock(tabMutex);
    tabs.clear();
    Reset();
}

void ContourOp::AddTab(const Point2d& position)
{
    const std::lock_guard lock(tabMutex);
    tabs.push_back(position);
    Reset();
}

void ContourOp::Reset()
{
    groups.clear();
    paths.clear();
}

double ContourOp::CutterOffset() const
{
    return tool.diameter / 2.0 + stockToLeave;
}

bool ContourOp::Calculate(const std::shared_ptr<kr::progress>& progress)
{
    Reset();
    if (offsetDirection == OffsetDirection::OnLine) {
        FollowContours();
    } else {
        OffsetClosedContours(*progress);
        OffsetOpenContours();
        for (Group& group : groups)
            clipBox.ClipPolylines(group);
        cam::OrderPathGroups(groups);
    }

    for (const Group& group : groups)
        paths.insert(paths.end(), group.begin(), group.end());
    progress->Done();
    return true;
}

void ContourOp::FollowContours()
{
    Group& group = groups.emplace_back(closedContours.begin(), closedContours.end());
    for (const CPolyline2d& contour : openContours)
        group.emplace_back(contour);
    clipBox.ClipPolylines(group);
    cam::OrderPaths(group);
}

void ContourOp::OffsetClosedContours(kr::progress& progress)
{
    for (const cam::BoundedArea& area : cam::DividePlane(closedContours, tolerance, progress)) {
        const OffsetDirection side = area.enclosed ? OffsetDirection::Inside : OffsetDirection::Outside;
        if (offsetDirection == side || offsetDirection == OffsetDirection::BothSides)
            OffsetRegion(area);
    }
}

void ContourOp::OffsetRegion(const cam::BoundedArea& area)
{
    Group innerRings;
    Group outerRings;
    for (cam::OffsetRing& ring : cam::ShrinkArea(area.paths, std::max(SmallestOffset, CutterOffset()), tolerance)) {
        if (climb)
            ring.points.Reverse();
        (ring.isHole ? innerRings : outerRings).emplace_back(ring.points);
    }
    AddRingGroup(std::move(innerRings), std::move(outerRings));
}

void ContourOp::AddRingGroup(Group innerRings, Group outerRings)
{
    cam::OrderPaths(innerRings);
    cam::OrderPaths(outerRings);
    std::ranges::move(outerRings, std::back_inserter(innerRings));
    groups.push_back(std::move(innerRings));
}

void ContourOp::OffsetOpenContours()
{
    const double offset = std::max(SmallestOffset, CutterOffset());
    for (const CPolyline2d& contour : openContours) {
        CutterOffsetCheck check(tolerance);
        check.AddVector(contour);
        check.Calculate(offsetDirection == OffsetDirection::Inside ? -offset : offset);
        Group& group = groups.emplace_back(std::move(check.GetPaths()));
        if (climb)
            std::ranges::for_each(group, &CPolyline::Reverse);
    }
}

/// The paths with their tab stretches marked, moved in plan so that `origin` becomes zero.
std::vector<CPolyline> ContourOp::ApplyTabs(const Point& origin) const
{
    std::unique_lock lock(tabMutex);
    const std::vector<Point2d> positions = tabs;
    lock.unlock();

    // The cutter stays up from where it first touches a tab until it has left it behind.
    const double raisedLength = tabWidth + 2.0 * CutterOffset();

    std::vector<CPolyline> markedPaths;
    for (const CPolyline& path : paths) {
        if (path.Size() < 2)
            continue;
        const double length = path.LengthXY();
        std::vector<cam::TabInterval> intervals;
        for (const Point2d& position : positions) {
            Point nearest;
            double distance = 0.0;
            const double middle = path.Project(position, nearest, distance);
            if (distance > TabReach * CutterOffset() || length <= tabWidth)
                continue;
            const auto interval = intervalAround(middle, raisedLength / length / 2.0, path.IsClosed());
            if (interval && (interval->b - interval->a) * length >= tolerance)
                intervals.push_back(*interval);
        }

        CPolyline& marked = markedPaths.emplace_back(cam::RaiseOverTabs(path, intervals, TabMark));
        marked.Simplify(MarkedPathTolerance);
        marked.Translate(Point(-origin.XY()));
    }
    return markedPaths;
}

ContourPassParams ContourOp::PassParams(double originZ) const
{
    return {.startDepth = startDepth - originZ,
            .endDepth = endDepth - originZ,
            .stepdown = stepdown,
            .tabHeight = tabHeight,
            .rampAngle = rampAngle,
            .enableRamping = enableRamping,
            .feedrate = speeds.feedrate,
            .rampFeed = std::max(speeds.plungerate, speeds.feedrate * RampShareOfFeedrate),
            .plungerate = speeds.plungerate};
}

bool ContourOp::WriteMoves(std::vector<ToolpathMove>& moves, const std::shared_ptr<kr::progress>& progress) const
{
    if (groups.empty())
        return true;
    if (!cam::PassCount(startDepth - endDepth, stepdown))
        return false;

    ToolpathMoveWriter writer(moves);
    writer.Add(MoveComment{wstringToUtf8(description)});
    writer.Add(MoveToolChange{CTool::FromToolInfo(tool, speeds.rpm)});
    for (const CPolyline& path : ApplyTabs(Point())) {
        WritePathMoves(path, PassParams(0.0), writer);
        if (progress->Killed())
            return false;
    }
    progress->Done();
    return true;
}

bool ContourOp::Output(const Point& origin, double /*clearance*/, COutput& output,
                       const std::shared_ptr<kr::progress>& progress)
{
    if (groups.empty())
        return true;
    if (!cam::PassCount(startDepth - endDepth, stepdown))
        return false;

    BeginOutput(output);
    const std::vector<CPolyline> markedPaths = ApplyTabs(origin);
    progress->Split(static_cast<int>(markedPaths.size()));
    for (int i = 0; i < std::ssize(markedPaths); ++i) {
        OutputPathMoves(markedPaths[i], PassParams(origin.z), output, *progress->Child(i));
        if (progress->Killed())
            return false;
    }
    progress->Done();
    return true;
}
