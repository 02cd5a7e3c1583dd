#include "cam2d/HoldingTabs.h"

#include "cam2d/Proximity.h"

#include <algorithm>

namespace cam {

namespace {

/// Places closer than this along a path (mm) count as one.
constexpr double NegligibleLength = 1e-8;
constexpr double TabLengthPerReach = 1.4;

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
    stretches = UniteStretches(std::move(stretches), gap);
    if (stretches.size() == 1 && std::ranges::any_of(intervals, &TabInterval::wrapped))
        return {};
    return stretches;
}

} // namespace

void ApplyTabs(CPolyline& polyline, const std::vector<TabPlacement>& tabs, double width, double height, double reach)
{
    if (polyline.Size() < 2 || tabs.empty())
        return;
    polyline.SetZ(0.0);
    const double length = polyline.LengthXY();
    if (width >= length)
        return;

    const double eps = NegligibleLength / length;
    std::vector<TabInterval> intervals;
    for (TabPlacement tab : tabs) {
        if (!tab.normal.Normalize())
            continue;
        const Point2d tip = tab.point + tab.normal * (TabLengthPerReach * reach);
        std::vector<Stretch> covered = coveredStretches(polyline, length, tab.point, tip, width / 2.0);

        if (polyline.IsClosed() && covered.size() >= 2 && covered.front().start <= eps &&
            covered.back().end >= 1.0 - eps) {
            intervals.push_back({covered.front().end, covered.back().start, true});
            covered.pop_back();
            covered.erase(covered.begin());
        }
        for (const Stretch& stretch : covered) {
            if (stretch.end - stretch.start >= eps)
                intervals.push_back({stretch.start, stretch.end});
        }
    }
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
