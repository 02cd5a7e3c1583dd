/*
 * Breaks an arc in the XY plane into short feed moves, by turning a spoke of the arc's radius
 * around the centre in equal steps from the start bearing.
 */
#include "machining/COutput.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double FullTurn = 2.0 * std::numbers::pi;

double angularStep(double radius, double tolerance)
{
    if (tolerance >= radius)
        return 1.0;
    // With radius 10 and tolerance 0.001 the step is 0.01414 radians, so a quarter turn takes 112
    // chords.
    const double step = std::acos((radius - tolerance) / radius);
    // A tolerance lost in rounding gives a step of zero, which must not become a divisor.
    return step > 0.0 ? step : 0.5;
}

double bearing(const Point2d& vector)
{
    const double angle = std::atan2(vector.y, vector.x);
    return angle < 0.0 ? angle + FullTurn : angle;
}

double sweepBetween(double from, double to, bool counterClockwise)
{
    // Counter-clockwise from 350 to 10 degrees passes zero: 10 + (360 - 350) = 20.
    if (counterClockwise)
        return from < to ? to - from : to + (FullTurn - from);
    return from < to ? (to - from) - FullTurn : to - from;
}

} // namespace

void LinearizeArcXY(COutput& output, const Point& centre, const Point& start, const Point& end, bool counterClockwise,
                    double tolerance)
{
    Point2d toStart = (start - centre).XY();
    Point2d toEnd = (end - centre).XY();
    if (!toStart.Normalize() || !toEnd.Normalize() || !toStart.IsFinite() || !toEnd.IsFinite())
        return;

    const double radius = centre.Distance(end);
    const double sweep = sweepBetween(bearing(toStart), bearing(toEnd), counterClockwise);
    const int chords = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / angularStep(radius, tolerance))));
    const Point spoke(toStart * radius);
    for (int i = 0; i <= chords; ++i)
        output.Linear(centre + spoke.RotatedZ(i * sweep / chords));
}
