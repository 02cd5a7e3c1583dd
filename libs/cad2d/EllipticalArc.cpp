/*
 * Evaluates an ellipse at a given angle, and finds the ellipse that joins two end points.
 * centredArc works in a frame turned back by the rotation, with its origin halfway between the
 * points, and turns only the centre forward again. The start and sweep that it returns are angles
 * on the unstretched circle, which is what pointAt and tangentAt take.
 */
#include "cad2d/EllipticalArc.h"

#include "cad2d/path.h"
#include "geometry/Point.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double FullTurn = 2.0 * std::numbers::pi;

Point2d rotated(const Point2d& vector, double radians)
{
    return Point(vector).RotatedZ(radians).XY();
}

} // namespace

Point2d EllipticalArc::pointAt(double angle) const
{
    return centre + rotated({rx * std::cos(angle), ry * std::sin(angle)}, rotation);
}

Point2d EllipticalArc::tangentAt(double angle) const
{
    return rotated({-rx * std::sin(angle), ry * std::cos(angle)}, rotation);
}

EllipticalArc centredArc(const Point2d& from, const Point2d& to, EllipticalArc arc, bool largeArc, bool sweep)
{
    const Point2d half = rotated((from - to) / 2.0, -arc.rotation);
    // With points 4 apart and both radii 1, `half` is 2 long and reach is 4, so both radii double
    // to 2 and just span the chord.
    const double reach = half.x * half.x / (arc.rx * arc.rx) + half.y * half.y / (arc.ry * arc.ry);
    if (reach > 1.0) {
        arc.rx *= std::sqrt(reach);
        arc.ry *= std::sqrt(reach);
    }

    const double rx2 = arc.rx * arc.rx;
    const double ry2 = arc.ry * arc.ry;
    const double divisor = rx2 * half.y * half.y + ry2 * half.x * half.x;
    // Grown radii make the difference 0 but for rounding, which max keeps from going negative
    // under the root. Points that coincide give a divisor of 0.
    double factor = divisor > 0.0 ? std::sqrt(std::max(0.0, (rx2 * ry2 - divisor) / divisor)) : 0.0;
    if (largeArc == sweep)
        factor = -factor;
    const Point2d centre(factor * arc.rx * half.y / arc.ry, -factor * arc.ry * half.x / arc.rx);
    arc.centre = rotated(centre, arc.rotation) + (from + to) / 2.0;

    const Point2d u((half.x - centre.x) / arc.rx, (half.y - centre.y) / arc.ry);
    const Point2d v((-half.x - centre.x) / arc.rx, (-half.y - centre.y) / arc.ry);
    arc.start = VectorAngle(1.0, 0.0, u.x, u.y);
    arc.sweep = VectorAngle(u.x, u.y, v.x, v.y);
    // VectorAngle gives at most a half turn either way, so the long way round needs a full turn
    // more: with `sweep` set, -pi/2 becomes 3pi/2.
    if (!sweep && arc.sweep > 0.0)
        arc.sweep -= FullTurn;
    else if (sweep && arc.sweep < 0.0)
        arc.sweep += FullTurn;
    return arc;
}
