#include "cam2d/ContourOp.h"

#include "cam2d/ContourPasses.h"
#include "cam2d/CutterOffsetCheck.h"
#include "cam2d/HoldingTabs.h"
#include "cam2d/OrderPaths.h"
#include "cam2d/PassCount.h"
#include "cam2d/Proximity.h"
#include "cam2d/RegionOffset.h"
#include "cam2d/ToolpathMoveWriter.h"
#include "foundation/Str.h"
#include "foundation/progress.h"
#include "geometry/Segments.h"
#include "machining/CTool.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>

namespace {

constexpr double SmallestOffset = 0.005;
/// A tab belongs to the paths within this many cutter offsets of it.
constexpr double TabReach = 1.1;
/// The z that marks a point as lying on a tab.
constexpr double TabMark = 1000.0;
/// The material of a tab is sampled by lines across the cut, this far apart along the path (mm).
constexpr double TabSampleSpacing = 0.1;
/// Where a path meets an outline is sampled this far apart along the path (mm).
constexpr double WallSampleSpacing = 0.01;
/// Places closer than this along a path (mm) count as one.
constexpr double SameLength = 1e-8;
constexpr double MarkedPathTolerance = 1e-8;
constexpr double RampShareOfFeedrate = 1.0 / 3.0;

/// Where a tab comes nearest to a path.
struct Passing {
    double fraction = 0.0;
    double distance = std::numeric_limits<double>::infinity();
    Point2d place;
};

Passing passingOf(const CPolyline& path, const Point2d& tab)
{
    Passing passing;
    Point nearest;
    if (path.LengthXY() > 0.0) {
        passing.fraction = path.Project(tab, nearest, passing.distance);
        passing.place = nearest.XY();
    }
    return passing;
}

double distanceTo(const CPolyline2d& outline, const Point2d& place)
{
    Point2d foot;
    double distance = std::numeric_limits<double>::infinity();
    if (outline.Size() < 2 || outline.Project(place, foot, distance) < 0.0)
        return std::numeric_limits<double>::infinity();
    return distance;
}

/// The outline nearest to `tab`: the one that the tab was placed on.
const CPolyline2d* outlineOf(const Point2d& tab, std::initializer_list<const std::vector<CPolyline2d>*> outlineSets)
{
    const CPolyline2d* own = nullptr;
    double nearest = std::numeric_limits<double>::infinity();
    for (const std::vector<CPolyline2d>* outlines : outlineSets) {
        for (const CPolyline2d& outline : *outlines) {
            const double distance = distanceTo(outline, tab);
            if (distance < nearest) {
                nearest = distance;
                own = &outline;
            }
        }
    }
    return own;
}

/// Whether the cutter at `place` runs beside `own` and beside no other outline: within `reach` of the one and
/// farther from every other.
bool followsOnly(const CPolyline2d& own, const Point2d& place, double reach,
                 std::initializer_list<const std::vector<CPolyline2d>*> outlineSets)
{
    if (distanceTo(own, place) > reach)
        return false;
    for (const std::vector<CPolyline2d>* outlines : outlineSets) {
        for (const CPolyline2d& outline : *outlines) {
            if (&outline != &own && distanceTo(outline, place) <= reach)
                return false;
        }
    }
    return true;
}

/// Whether a cutter that runs along `path`, `offset` from the outlines, meets `outline` within `halfWidth` of
/// `tab`: where the foot of the path on the outline lies that near.
bool meetsOutlineNear(const CPolyline& path, const CPolyline2d& outline, const Point2d& tab, double halfWidth,
                      double offset, double tolerance)
{
    const double near = halfWidth + offset + 2.0 * tolerance;
    const auto meets = [&](const Point2d& place) {
        Point2d foot;
        double distance = std::numeric_limits<double>::infinity();
        return place.Distance(tab) <= near && outline.Project(place, foot, distance) >= 0.0 &&
               distance <= offset + tolerance && foot.Distance(tab) <= halfWidth + tolerance;
    };
    for (int i = 1; i < path.Size(); ++i) {
        const Point2d from = path[i - 1].XY();
        const Point2d to = path[i].XY();
        const double span = from.Distance(to);
        if (span == 0.0 || PointSegmentDistance2d(from, to, tab) > near)
            continue;
        const int steps = static_cast<int>(std::ceil(span / WallSampleSpacing));
        for (int k = 0; k <= steps; ++k) {
            if (meets(from + (to - from) * (static_cast<double>(k) / steps)))
                return true;
        }
    }
    return false;
}

/// A place on a path, and the way that the path runs there.
struct Heading {
    Point2d place;
    Point2d direction;
};

/// Where the path is once `along` of its length in plan lies behind; nothing beyond its ends.
std::optional<Heading> headingAt(const CPolyline& path, double along)
{
    if (along < 0.0)
        return std::nullopt;
    double walked = 0.0;
    for (int i = 1; i < path.Size(); ++i) {
        const Point2d from = path[i - 1].XY();
        Point2d direction = path[i].XY() - from;
        const double span = direction.Length();
        if (span > 0.0 && along <= walked + span && direction.Normalize())
            return Heading{from + direction * std::max(0.0, along - walked), direction};
        walked += span;
    }
    return std::nullopt;
}

/// The material that a tab keeps beside a path: the cutter's whole width across the path, for the tab's width
/// along it around `middle` (a length along the path), as lines across the path.
std::vector<CPolyline2d> tabMaterial(const CPolyline& path, double middle, double width, double cutterRadius)
{
    const double length = path.LengthXY();
    width = std::clamp(width, 0.0, length);
    const int spaces = std::max(1, static_cast<int>(std::ceil(width / TabSampleSpacing)));
    std::vector<CPolyline2d> lines;
    for (int k = 0; k <= spaces; ++k) {
        double along = middle + width * (static_cast<double>(k) / spaces - 0.5);
        if (path.IsClosed())
            along -= std::floor(along / length) * length;
        if (const std::optional<Heading> heading = headingAt(path, along)) {
            const Point2d across = Point2d(-heading->direction.y, heading->direction.x) * cutterRadius;
            lines.push_back(CPolyline2d{heading->place - across, heading->place + across});
        }
    }
    return lines;
}

/// The stretches of a path, as fractions of its length, along which a cutter that reaches `reach` from it would
/// cut into a tab's `material`.
std::vector<cam::Stretch> cutsInto(const CPolyline& path, const cam::ContourProximity& material, double reach)
{
    const double length = path.LengthXY();
    if (length == 0.0)
        return {};
    std::vector<cam::Stretch> cuts;
    double walked = 0.0;
    for (int i = 1; i < path.Size(); ++i) {
        const double step = path[i - 1].DistanceXY(path[i]);
        for (const cam::Stretch& near : material.StretchesWithin(path[i - 1].XY(), path[i].XY(), reach)) {
            if (near.end > near.start)
                cuts.push_back({(walked + near.start * step) / length, (walked + near.end * step) / length});
        }
        walked += step;
    }
    return cam::UniteStretches(std::move(cuts), SameLength / length);
}

cam::TabInterval intervalAround(double middle, double halfSpan, bool closed)
{
    const double start = middle - halfSpan;
    const double end = middle + halfSpan;
    if (!closed)
        return {std::max(start, 0.0), std::min(end, 1.0)};
    if (halfSpan >= 0.5)
        return {0.0, 1.0};
    if (start < 0.0)
        return {end, start + 1.0, true};
    if (end > 1.0)
        return {end - 1.0, start, true};
    return {start, end};
}

/// A cut round a part may free it, so all that lies inside comes before, and only then does the travel count.
/// The groups beyond `nestings` are those of open contours, which go with the innermost.
void orderInnermostFirst(std::vector<std::vector<CPolyline>>& groups, std::vector<int> nestings)
{
    nestings.resize(groups.size(), nestings.empty() ? 0 : std::ranges::max(nestings));
    std::map<int, std::vector<std::vector<CPolyline>>, std::greater<>> byNesting;
    for (std::size_t i = 0; i < groups.size(); ++i)
        byNesting[nestings[i]].push_back(std::move(groups[i]));

    groups.clear();
    for (auto& [nesting, alike] : byNesting) {
        cam::OrderPathGroups(alike);
        std::ranges::move(alike, std::back_inserter(groups));
    }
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
    const bool onLine = offsetDirection == OffsetDirection::OnLine;
    std::vector<int> nestings;
    if (onLine) {
        FollowContours();
    } else {
        nestings = OffsetClosedContours(*progress);
        OffsetOpenContours();
    }

    // Tabs come first, since one that lies outside the box can still reach into it.
    ApplyTabs();
    for (Group& group : groups)
        clipBox.ClipPolylines(group);
    if (onLine)
        cam::OrderPaths(groups.front());
    else
        orderInnermostFirst(groups, std::move(nestings));

    for (const Group& group : groups) {
        for (const CPolyline& path : group)
            paths.emplace_back(path).SetZ(0.0);
    }
    progress->Done();
    return true;
}

void ContourOp::FollowContours()
{
    Group& group = groups.emplace_back(closedContours.begin(), closedContours.end());
    for (const CPolyline2d& contour : openContours)
        group.emplace_back(contour);
}

/// Returns the nesting of each group that it has added.
std::vector<int> ContourOp::OffsetClosedContours(kr::progress& progress)
{
    std::vector<int> nestings;
    for (const cam::BoundedArea& area : cam::DividePlane(closedContours, tolerance, progress)) {
        const OffsetDirection side = area.enclosed ? OffsetDirection::Inside : OffsetDirection::Outside;
        if (offsetDirection == side || offsetDirection == OffsetDirection::BothSides) {
            OffsetRegion(area);
            nestings.push_back(area.nesting);
        }
    }
    return nestings;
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

/// Marks the stretches of the groups' paths along which the cutter would cut into a tab.
void ContourOp::ApplyTabs()
{
    std::vector<CPolyline*> allPaths;
    for (Group& group : groups) {
        for (CPolyline& path : group)
            allPaths.push_back(&path);
    }
    if (allPaths.empty())
        return;

    // The cutter stays up from where it first touches a tab until it has left it behind.
    const double raisedLength = tabWidth + 2.0 * CutterOffset();
    const double cutterRadius = tool.diameter / 2.0;

    std::vector<std::vector<cam::TabInterval>> intervals(allPaths.size());
    const std::lock_guard lock(tabMutex);
    for (const Point2d& tab : tabs) {
        std::vector<Passing> passings;
        for (const CPolyline* path : allPaths)
            passings.push_back(passingOf(*path, tab));
        // In an inside corner of the tab's outline no path comes that near, but the nearest one would still cut
        // the tab away; so it does where it meets the tab's outline within the tab's width. Where another outline
        // keeps the path away, as across a gap narrower than the cutter, and the cutter meets the tab's outline
        // nowhere near it, the tab is out of reach.
        const auto nearest = std::ranges::min_element(passings, {}, &Passing::distance);
        double reach = TabReach * CutterOffset();
        if (nearest->distance > reach && nearest->distance <= raisedLength / 2.0) {
            const CPolyline2d* own = outlineOf(tab, {&closedContours, &openContours});
            const CPolyline& nearestPath = *allPaths[nearest - passings.begin()];
            if (own && (followsOnly(*own, nearest->place, reach, {&closedContours, &openContours}) ||
                        meetsOutlineNear(nearestPath, *own, tab, tabWidth / 2.0, CutterOffset(), tolerance)))
                reach = nearest->distance;
        }

        std::vector<CPolyline2d> material;
        for (std::size_t i = 0; i < allPaths.size(); ++i) {
            if (passings[i].distance > reach || raisedLength < tolerance)
                continue;
            const double length = allPaths[i]->LengthXY();
            intervals[i].push_back(
                intervalAround(passings[i].fraction, raisedLength / length / 2.0, allPaths[i]->IsClosed()));
            std::ranges::move(tabMaterial(*allPaths[i], passings[i].fraction * length, tabWidth, cutterRadius),
                              std::back_inserter(material));
        }

        // Any other pass that comes near, such as the one along the far wall of a narrow notch, would cut the
        // tab down from beside it, whatever wall it follows. Cutting into it by less than the tolerance does not
        // count.
        if (material.empty())
            continue;
        const cam::ContourProximity tabProximity(material);
        for (std::size_t i = 0; i < allPaths.size(); ++i) {
            for (const cam::Stretch& cut : cutsInto(*allPaths[i], tabProximity, cutterRadius - tolerance))
                intervals[i].push_back({cut.start, cut.end});
        }
    }
    for (std::size_t i = 0; i < allPaths.size(); ++i)
        *allPaths[i] = cam::RaiseOverTabs(*allPaths[i], intervals[i], TabMark);
}

/// The paths with their tab marks, moved in plan so that `origin` becomes zero.
std::vector<CPolyline> ContourOp::MarkedPaths(const Point& origin) const
{
    std::vector<CPolyline> markedPaths;
    for (const Group& group : groups) {
        for (const CPolyline& path : group) {
            if (path.Size() < 2)
                continue;
            CPolyline& marked = markedPaths.emplace_back(path);
            marked.Simplify(MarkedPathTolerance);
            marked.Translate(Point(-origin.XY()));
        }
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
    for (const CPolyline& path : MarkedPaths(Point())) {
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
    const std::vector<CPolyline> markedPaths = MarkedPaths(origin);
    progress->Split(static_cast<int>(markedPaths.size()));
    for (int i = 0; i < std::ssize(markedPaths); ++i) {
        OutputPathMoves(markedPaths[i], PassParams(origin.z), output, *progress->Child(i));
        if (progress->Killed())
            return false;
    }
    progress->Done();
    return true;
}
