#include "cam2d/HoldingTabs.h"

#include "cam2d/Proximity.h"

#include <algorithm>

namespace cam {

namespace {

/// Places closer than this along a path (mm) count as one.
constexpr double NegligibleLength = 1e-8;
constexpr double TabLengthPerReach = 1.4;
/// A loop that comes this near to the axis of a tab cuts the slot that the tab bridges.
constexpr double AxisRadiusPerReach = 0.25;

/// The stretches of the path within `radius` of the segment a-b.
std::vector<Stretch> coveredStretches(const CPolyline& path, double length, const Point2d& a, const Point2d& b,
                                      double radius)
{
    std::vector<Stretch> stretches;
    double walked = 0.0;
    for (int i = 1; i < path.Size(); ++i) {
        const double span = path[i - 1].DistanceXY(path[i]);
        Stretch part;
        if (span > 0.0 && SegmentCapsuleInterval(path[i - 1].XY(), path[i].XY(), a, b, radius, part.start, part.end))
            stretches.push_back({(walked + part.start * span) / length, (walked + part.end * span) / length});
        walked += span;
    }
    return UniteStretches(std::move(stretches), NegligibleLength / length);
}

std::vector<Stretch> raisedStretches(const std::vector<TabInterval>& intervals, double gap)
{
    std::vector<Stretch> stretches;
    for (const TabInterval& interval : intervals) {
        if (interval.wrapped)
            stretches.insert(stretches.end(), {{0.0, interval.a}, {interval.b, 1.0}});
        else
            stretches.push_back({interval.a, interval.b});
    }
    return UniteStretches(std::move(stretches), gap);
}

} // namespace

void ApplyTabs(CPolyline& polyline, const std::vector<TabPlacement>& tabs, double width, double height, double reach)
{
    if (polyline.Size() < 2 || tabs.empty())
        return;
    polyline.SetZ(0.0);
    const double length = polyline.LengthXY();
    if (length == 0.0)
        return;

    const double eps = NegligibleLength / length;
    std::vector<TabInterval> intervals;
    bool isBridged = false;
    for (TabPlacement tab : tabs) {
        if (!tab.normal.Normalize())
            continue;
        const Point2d tip = tab.point + tab.normal * (TabLengthPerReach * reach);
        for (const Stretch& stretch : coveredStretches(polyline, length, tab.point, tip, width / 2.0)) {
            if (stretch.end - stretch.start < eps)
                continue;
            intervals.push_back({stretch.start, stretch.end});
            isBridged |= !coveredStretches(polyline, length, tab.point, tip, AxisRadiusPerReach * reach).empty();
        }
    }

    // A small hole that merely lies near a tab is still to be cut through.
    const std::vector<Stretch> raised = raisedStretches(intervals, eps);
    const bool isCovered = raised.size() == 1 && raised.front().start <= eps && raised.front().end >= 1.0 - eps;
    if (!isBridged && (isCovered || width >= length))
        return;
    polyline = RaiseOverTabs(polyline, intervals, height);
}

CPolyline RaiseOverTabs(const CPolyline& path, const std::vector<TabInterval>& intervals, double height)
{
    const double length = path.LengthXY();
    const double eps = NegligibleLength / length;
    const std::vector<Stretch> raised = raisedStretches(intervals, eps);
    if (raised.empty())
        return CPolyline(CPolyline2d(path));

    // A path that starts or ends on a tab has no step there, but a closed one must end at the height of its start.
    bool startsRaised = raised.front().start <= eps;
    bool endsRaised = raised.back().end >= 1.0 - eps;
    if (path.IsClosed())
        startsRaised = endsRaised = startsRaised && endsRaised;

    std::vector<double> steps;
    for (const Stretch& stretch : raised)
        steps.insert(steps.end(), {stretch.start * length, std::min(stretch.end, 1.0) * length});
    auto step = steps.begin() + (startsRaised ? 1 : 0);
    const auto stepsEnd = steps.end() - (endsRaised ? 1 : 0);

    double z = startsRaised ? height : 0.0;
    CPolyline profile{Point(path.First().XY(), z)};
    double walked = 0.0;
    for (int i = 1; i < path.Size(); ++i) {
        const Point2d from = path[i - 1].XY();
        const Point2d to = path[i].XY();
        const double span = from.Distance(to);
        for (; step != stepsEnd && span > 0.0 && *step <= walked + span + NegligibleLength; ++step) {
            const Point2d place = from + (to - from) * std::clamp((*step - walked) / span, 0.0, 1.0);
            profile.AddPoint(Point(place, z));
            z = height - z;
            profile.AddPoint(Point(place, z));
        }
        profile.AddPoint(Point(to, z));
        walked += span;
    }
    return profile;
}

} // namespace cam
