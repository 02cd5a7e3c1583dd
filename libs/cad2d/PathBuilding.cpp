// The node path: appending segments and closing.

#include "cad2d/path.h"

#include "cad2d/EllipticalArc.h"
#include "cad2d/QtPoints.h"
#include "foundation/Log.h"
#include "geometry/Angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

constexpr double QuarterTurn = pi / 2.0;
constexpr double FullTurn = 2.0 * pi;
/// A tenth of a degree: a sweep this near to a quarter turn is built as one piece.
constexpr double QuarterTurnSnap = 0.0017453277777777778;
constexpr double Negligible = 1e-9;
/// The handle length of a quarter circle of radius 1.
constexpr double CircleHandle = 0.5522847498;
/// The line that the log names for a join; fixed, so that logs of different versions compare.
constexpr int AppendFixmeLine = 2090;

/// Appends the arc as equal cubics of at most a quarter turn.
void appendArc(path& target, const EllipticalArc& arc)
{
    const double quarters = std::abs(arc.sweep) / QuarterTurn;
    // A sweep of 200 degrees is 2.22 quarters and becomes 3 pieces of 66.7 degrees. The lower
    // limit of 1 keeps the division below from failing on a sweep of 0.
    const int pieces = quarters > 1.0 ? static_cast<int>(std::ceil(quarters)) : 1;
    const double step = arc.sweep / pieces;
    // For a quarter turn this is about 0.5523 of the tangent. A negative sweep makes it negative
    // too, which turns the handles to the direction of travel, since tangentAt faces growing
    // angles.
    const double handle = 4.0 / 3.0 * std::tan(step / 4.0);
    for (int piece = 0; piece < pieces; ++piece) {
        const double from = arc.start + piece * step;
        const double to = arc.start + (piece + 1) * step;
        target.cubicTo(arc.pointAt(to), arc.pointAt(from) + arc.tangentAt(from) * handle,
                       arc.pointAt(to) - arc.tangentAt(to) * handle);
    }
}

// Brings the angle into the range from 0 to a full turn, on which the comparisons in sweepBetween
// rely.
double directionAngle(const Point2d& vector)
{
    const double angle = std::atan2(vector.y, vector.x);
    return angle < 0.0 ? angle + FullTurn : angle;
}

double sweepBetween(double from, double to, path::Turn turn)
{
    // From 0 to pi/2, counterclockwise keeps the sweep of pi/2, and clockwise makes it -3pi/2.
    double sweep = to - from;
    if (turn == path::Turn::Clockwise && from <= to)
        sweep -= FullTurn;
    else if (turn == path::Turn::CounterClockwise && from > to)
        sweep += FullTurn;
    // Without the snap, a sweep of 90.01 degrees would be rounded up to two pieces in appendArc.
    // copysign keeps the direction.
    return std::abs(std::abs(sweep) - QuarterTurn) < QuarterTurnSnap ? std::copysign(QuarterTurn, sweep) : sweep;
}

} // namespace

// The signed angle from the first vector to the second, positive when the cross product is.
double VectorAngle(double ux, double uy, double vx, double vy)
{
    const double cross = ux * vy - uy * vx;
    const double dot = ux * vx + uy * vy;
    // Parallel vectors are settled apart, because atan2 with a negative zero would give -pi for
    // opposite ones. A zero vector gives 0.
    if (cross == 0.0)
        return dot < 0.0 ? pi : 0.0;
    // The arc cosine would round a small angle to 0, and with it the whole length of a nearly straight arc.
    return std::atan2(cross, dot);
}

// A path has one start: once it has nodes, this does nothing.
void path::moveTo(const Point2d& point)
{
    if (isEmpty())
        appendNode({point, point, point, NodeType::MoveTo});
}

void path::lineTo(const Point2d& point)
{
    if (isEmpty())
        appendNode({point, point, point, NodeType::MoveTo, Smooth::Sharp});
    else if (!isClosed())
        appendNode({endPoint(), point, point, NodeType::LineTo, Smooth::Sharp});
}

// Handles at the thirds of the chord keep the cubic straight and evenly paced: from (0, 0) to (3,
// 0) they are (1, 0) and (2, 0).
void path::straightCubicTo(const Point2d& end)
{
    const Point2d from = isEmpty() ? end : endPoint();
    const Point2d third = (end - from) / 3.0;
    cubicTo(end, from + third, end - third);
}

void path::smoothCurveTo(const Point2d& end)
{
    // The first handle is the last one mirrored at the current end, so the tangent runs on: end
    // (5, 0) with handle (4, 1) gives (6, -1).
    cubicTo(end, isEmpty() ? end : last().end * 2.0 - last().control2, end);
}

void path::cubicTo(const Point2d& end, const Point2d& control1, const Point2d& control2)
{
    // On an empty path the end becomes the start point, and the handles are stored with the MoveTo
    // node. A closed path ignores the call.
    if (!isClosed())
        appendNode({control1, control2, end, isEmpty() ? NodeType::MoveTo : NodeType::CubicTo});
}

void path::arcTo(const Point2d& target, double radius, Turn turn, Arc arc)
{
    if (isEmpty() || isClosed())
        return;
    if (radius <= 0.0) {
        lineTo(target);
        return;
    }

    const Point2d from = endPoint();
    const Point2d chord = target - from;
    const double length = chord.Length();
    if (length == 0.0)
        return;

    // The middle of the chord stays the centre when the radius is too short, and the arc is then a
    // half circle.
    Point2d centre = (from + target) / 2.0;
    if (radius > length / 2.0) {
        // The distance from the chord to the centre: a chord of 6 and a radius of 5 give 4.
        const double height = std::sqrt(std::max(0.0, radius * radius - length * length / 4.0));
        // (chord.y, -chord.x) points to the right of the direction of travel. A small clockwise
        // arc has its centre there, as has a large counterclockwise one; the other two have it on
        // the left.
        const bool centreOnRight = (turn == Turn::Clockwise) == (arc == Arc::Small);
        centre = centre + Point2d(chord.y, -chord.x) / length * (centreOnRight ? height : -height);
    } else {
        radius = length / 2.0;
    }
    const double start = directionAngle(from - centre);
    appendArc(*this, {centre, radius, radius, 0.0, start, sweepBetween(start, directionAngle(target - centre), turn)});
}

void path::ellipticalArcTo(const Point2d& end, double rx, double ry, double rotation, bool largeArc, bool sweep)
{
    if (isEmpty()) {
        moveTo(end);
        return;
    }
    // An arc back to its own start has no defined centre, so nothing is drawn.
    if (isClosed() || end.Distance(endPoint()) < Negligible)
        return;

    // The rotation comes in degrees, but EllipticalArc holds radians. The signs of the radii are
    // dropped.
    const EllipticalArc ellipse{{}, std::abs(rx), std::abs(ry), kr::DegreesToRadians(rotation)};
    if (ellipse.rx < Negligible || ellipse.ry < Negligible) {
        lineTo(end);
        return;
    }
    appendArc(*this, centredArc(endPoint(), end, ellipse, largeArc, sweep));
    last().end = end; // rounding would leave a gap for close() to bridge with a stub
}

void path::close()
{
    if (count() < 3 || isClosed())
        return;
    const Point2d first = startPoint();
    // QPointF compares approximately, so a gap from rounding gets no closing segment of its own.
    if (toQPointF(endPoint()) != toQPointF(first))
        straightCubicTo(first);
    else
        last().end = first; // navigation across the seam needs the repeat to be exact
    // From here on the start point is stored twice, in node 0 and in the node before this mark.
    // The editing code keeps both alike.
    appendNode({first, first, first, NodeType::Close});
    updateSmooth(count() - 2);
}

bool path::closeIfEndsMeet(double tolerance)
{
    if (isClosed())
        return true;
    const Point2d gap = startPoint() - endPoint();
    // Written as a negation so that a gap that is not a number also leaves the path open.
    if (count() < 3 || !(gap.Length() < tolerance))
        return false;
    last().end = startPoint();
    // The handle moves with the end point, which keeps the direction in which the curve arrives.
    last().control2 = last().control2 + gap;
    close();
    return true;
}

void path::setCircle(double radius)
{
    const double r = radius;
    const double k = CircleHandle * radius;
    // Replaces all earlier nodes. The circle lies around the origin, starts at (-r, 0) and passes
    // (0, r) first; its last curve ends exactly on the start.
    nodes = {
        {{}, {}, {-r, 0.0}, NodeType::MoveTo},
        {{-r, k}, {-k, r}, {0.0, r}, NodeType::CubicTo},
        {{k, r}, {r, k}, {r, 0.0}, NodeType::CubicTo},
        {{r, -k}, {k, -r}, {0.0, -r}, NodeType::CubicTo},
        {{-k, -r}, {-r, -k}, {-r, 0.0}, NodeType::CubicTo},
        {{}, {}, {}, NodeType::Close},
    };
}

void path::append(const path& other)
{
    // The other path's first node is dropped, so its first segment starts at this path's last
    // point. Nothing is moved to make the two meet.
    const QList<node> segments = other.nodes.mid(1);
    if (!isEmpty()) {
        // A cusp leaves the handles on both sides of the join independent: applySmooth does not
        // align them.
        last().smooth = Smooth::Cusp;
        kr::LogFixme(AppendFixmeLine, "libcad2d/src/path", "path::append node type");
    }
    nodes.append(segments);
}
