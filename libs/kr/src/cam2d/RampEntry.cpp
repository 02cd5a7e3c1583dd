#include "cam2d/RampEntry.h"

#include <algorithm>
#include <cmath>

#include "cam2d/RestartAtLength.h"

namespace cam {
namespace {

constexpr double RadiansPerDegree = 3.14159 / 180.0;
constexpr double ShallowestAngle = 0.25;
constexpr double PlungeAngle = 90.0;
constexpr double ThinningTolerance = 0.001;
/// A path that would have to be run more often than this is a point for all purposes.
constexpr double MostLaps = 10000.0;
constexpr double HelixChordError = 0.075;

/// The first `length` of a route that runs the path over and over: round it when closed, to and fro when open.
CPolyline follow(CPolyline path, double length, bool toAndFro)
{
    const double lapLength = path.LengthXY();
    const int laps = static_cast<int>(length / lapLength);
    CPolyline route;
    for (int lap = 0; lap < laps; ++lap) {
        route.Append(path);
        if (toAndFro)
            path.Reverse();
    }
    return route.Append(path.Truncated(std::max(0.0, length - laps * lapLength)));
}

/// An even number of legs over the start of a closed path, `length` long in all.
CPolyline legsOverStart(const CPolyline& path, double length, double legLength)
{
    int legs = legLength > 0.0 ? static_cast<int>(std::clamp(length / legLength, 1.0, MostLaps)) : 1;
    legs += legs % 2;
    CPolyline leg = follow(path, length / legs, false);
    CPolyline route;
    for (int i = 0; i < legs; ++i) {
        route.Append(leg);
        leg.Reverse();
    }
    return route;
}

/// Lifts the points that lie below a slope which starts at `firstHeight` and changes by `rise` per millimetre.
void liftOntoSlope(CPolyline& route, double firstHeight, double rise)
{
    double walked = 0.0;
    Point previous = route.First();
    for (Point& point : route) {
        walked += point.DistanceXY(previous);
        previous = point;
        point.z = std::max(point.z, firstHeight + walked * rise);
    }
}

void liftTo(CPolyline& path, double height)
{
    for (Point& point : path)
        point.z = std::max(point.z, height);
}

/// Built upward from the path's start and then turned round, so that it arrives there at depth.
CPolyline openRamp(const CPolyline& path, double run, bool backAndForth, double depth, double slope)
{
    CPolyline ramp = follow(path, backAndForth ? run / 2.0 : run, true);
    if (backAndForth) {
        CPolyline back = ramp;
        back.Reverse();
        ramp.RemoveLast();
        ramp.Append(back);
    }
    liftOntoSlope(ramp, depth, slope);
    ramp.Reverse();
    return ramp;
}

} // namespace

bool RampEntry::Calculate(double startHeight, double depth)
{
    ramp.Clear();
    cut.Clear();
    if (path.Size() < 2)
        return false;

    open = path.First() != path.Last();
    rampAngle = std::max(ShallowestAngle, rampAngle);
    cut = path;
    liftTo(cut, depth);

    const double slope = std::tan(rampAngle * RadiansPerDegree);
    const double run = std::abs(depth - startHeight) / slope;
    const double lapLength = path.LengthXY();
    if (rampAngle >= PlungeAngle || !(run < MostLaps * lapLength))
        return true;

    if (open) {
        ramp = openRamp(path, run, backAndForth, depth, slope);
    } else {
        ramp = backAndForth ? legsOverStart(path, run, legLength) : follow(path, run, false);
        liftOntoSlope(ramp, startHeight, -slope);
        if (!backAndForth)
            cut = RestartAtLength(cut, std::max(0.0, run - std::floor(run / lapLength) * lapLength));
    }
    liftTo(ramp, depth);
    ramp.Simplify(ThinningTolerance);
    cut.Simplify(ThinningTolerance);
    return true;
}

void MakeHelixEntry(CPolyline& out, const Point& centre, double startHeight, double diameter, double rampAngle,
                    bool clockwiseBuild)
{
    out.Clear();
    if (!(startHeight > centre.z) || !std::isfinite(startHeight - centre.z))
        return;

    const double radius = diameter / 2.0;
    if (rampAngle >= PlungeAngle || !(radius > HelixChordError / 2.0)) {
        out = {Point(centre.XY(), startHeight), centre};
        return;
    }

    const double slope = std::tan(std::max(ShallowestAngle, rampAngle) * RadiansPerDegree);
    const double step = std::acos((radius - HelixChordError) / radius) * (clockwiseBuild ? -1.0 : 1.0);
    out.AddPoint(centre);
    for (double angle = 0.0; startHeight > out.Last().z; angle += step) {
        const Point2d next = centre.XY() + Point2d(std::cos(angle), std::sin(angle)) * radius;
        out.AddPoint(Point(next, out.Last().z + next.Distance(out.Last().XY()) * slope));
    }
    // Near 90 degrees a single chord would climb far beyond the machine's travel.
    out.Last().z = std::min(out.Last().z, startHeight + diameter);
    out.Reverse();
}

} // namespace cam
