/*
 * Implements the points, edges and facets that are tested against a position or a box in plan. The
 * constructors put ends and corners in order of height and work out direction, normal and the
 * horizontal and vertical flags, which the tests can then rely on. The box tests sort points into
 * nine zones around the box, and the nearness tests measure distance in XY alone.
 */
#include "machining/ClObject.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "geometry/Segments.h"
#include "machining/Tolerance.h"

namespace kr {
namespace {

/// The nine places that a point can have around a box, one bit each.
enum Zone : unsigned {
    BelowLeft = 1,
    Below = 2,
    BelowRight = 4,
    Left = 8,
    Inside = 16,
    Right = 32,
    AboveLeft = 64,
    Above = 128,
    AboveRight = 256,
};

unsigned zoneOf(const Pointf& p, const Point2d& min, const Point2d& max)
{
    const int column = p.x < min.x ? 0 : p.x > max.x ? 2 : 1;
    const int row = p.y < min.y ? 0 : p.y > max.y ? 2 : 1;
    // A point to the right of the box and level with it has column 2 and row 1, giving bit 5,
    // which is Right. Points on the border count as inside.
    return 1u << (3 * row + column);
}

bool allOnOneSide(unsigned zones)
{
    // True when the zones all lie in one outer row or column, so the shape cannot reach the box.
    // Left with Above fits no side and is left undecided.
    constexpr std::array<unsigned, 4> sides{BelowLeft | Below | BelowRight, AboveLeft | Above | AboveRight,
                                            BelowLeft | Left | AboveLeft, BelowRight | Right | AboveRight};
    return std::ranges::any_of(sides, [zones](unsigned side) { return (zones & ~side) == 0; });
}

/// Positive when `p` lies to the left of the line from `a` to `b` in plan.
double sideOf(const Pointf& a, const Pointf& b, const Point2d& p)
{
    return (b.XY() - a.XY()).Cross(p - a.XY());
}

double distanceXY(const Pointf& a, const Pointf& b, const Point2d& p)
{
    // An edge that is upright in space shrinks to a point in plan, so the distance to that point
    // is taken.
    return a.XY().IsExactlyEqual(b.XY()) ? p.Distance(a.XY()) : PointSegmentDistance2d(a.XY(), b.XY(), p);
}

double squaredReach(double tolerance)
{
    // Compare this with a squared distance only; the lower limit applies to the square as well.
    return std::max(tolerance * tolerance, ShapeEpsilon);
}

} // namespace

cl_object::cl_object(const Point& normal) : normal(normal) {}

cl_object::cl_object(const cl_object& other)
{
    *this = other;
}

// Copy construction comes through here too, so a field left out of this list is lost in both kinds
// of copy.
cl_object& cl_object::operator=(const cl_object& other)
{
    marked = other.marked;
    horizontal = other.horizontal;
    vertical = other.vertical;
    temporary = other.temporary;
    normal = other.normal;
    return *this;
}

// The ends are sorted so that the heading never points down; at equal heights `a` counts as the
// lower one.
cl_line::cl_line(const Point& a, const Point& b, const Point& normal, double threshold)
    : cl_object(normal), lower(a.z <= b.z ? a : b), upper(a.z <= b.z ? b : a)
{
    Point heading = Point(upper) - Point(lower);
    length = static_cast<float>(heading.Length());
    // Throws a string literal rather than an exception object, so a handler has to catch const
    // char*.
    if (!heading.Normalize())
        throw "kr::cl_line::cl_line() length is zero";
    direction = Pointf(heading);
    // The heading has unit length here, so the threshold is the sine of an angle: 0.01 allows
    // about 0.57 degrees.
    horizontal = std::abs(heading.z) <= threshold;
    vertical = std::abs(heading.x) <= threshold && std::abs(heading.y) <= threshold;
    // Rise per unit of distance in plan, 0.577 for an edge at 30 degrees. An upright edge has next
    // to no such distance to divide by.
    if (!vertical)
        slope = static_cast<float>(heading.z / heading.XY().Length());
}

bool cl_line::IsEqual(const cl_object& other) const
{
    const cl_line* line = other.AsLine();
    return line && line->lower == lower && line->upper == upper;
}

bool cl_line::IsNearXY(const Point2d& point, double tolerance) const
{
    return distanceXY(lower, upper, point) <= std::max(ShapeEpsilon, tolerance);
}

bool cl_line::OverlapsXY(const Point2d& min, const Point2d& max) const
{
    if (allOnOneSide(zoneOf(lower, min, max) | zoneOf(upper, min, max)))
        return false;
    // The two boxes meet, so only the edge's own line can still separate it from the corners.
    const auto [least, most] = std::minmax({sideOf(lower, upper, min), sideOf(lower, upper, {max.x, min.y}),
                                            sideOf(lower, upper, max), sideOf(lower, upper, {min.x, max.y})});
    return least <= 0.0 && most >= 0.0;
}

cl_triangle::cl_triangle(const Point& a, const Point& b, const Point& c)
    : cl_object(Point()), vertices{Pointf(a), Pointf(b), Pointf(c)}
{
    // Three compare-and-swap steps sort the corners by height: 3, 2, 1 becomes 2, 3, 1, then 2, 1,
    // 3, then 1, 2, 3. The original winding is lost, which is why the normal is turned upwards
    // below.
    for (const int i : {0, 1, 0}) {
        if (vertices[i + 1].z < vertices[i].z)
            std::swap(vertices[i], vertices[i + 1]);
    }
    Point up = (Point(vertices[0]) - Point(vertices[1])).Cross(Point(vertices[2]) - Point(vertices[1]));
    up.Normalize();
    if (up.z < 0.0)
        up = -up;

    horizontal = NearlyEqual(up.z, 1.0);
    vertical = NearlyEqual(up.z, 0.0);
    // Corners 0 and 2 are the lowest and highest after sorting, so when they agree the whole facet
    // is level, whatever normal its rounded corners gave.
    if (!horizontal && !vertical && NearlyEqual(vertices[0].z, vertices[2].z)) {
        horizontal = true;
        up = Point(0.0, 0.0, 1.0);
    }
    normal = Pointf(up);
}

bool cl_triangle::IsEqual(const cl_object& other) const
{
    const cl_triangle* triangle = other.AsTriangle();
    return triangle && triangle->vertices == vertices;
}

// Inside means that the point is on the same side of all three edges. Either sign will do, as
// sorting leaves the winding open, and points on the border count.
bool cl_triangle::ContainsXY(double x, double y) const
{
    const Point2d p(x, y);
    const auto [least, most] = std::minmax({sideOf(vertices[0], vertices[1], p), sideOf(vertices[1], vertices[2], p),
                                            sideOf(vertices[2], vertices[0], p)});
    // All three vanish only on the line of a facet without area in plan, which covers nothing.
    return (least >= 0.0 && most > 0.0) || (most <= 0.0 && least < 0.0);
}

bool cl_triangle::IsNearXY(const Point2d& point, double tolerance) const
{
    const double distance =
        std::min({distanceXY(vertices[0], vertices[1], point), distanceXY(vertices[1], vertices[2], point),
                  distanceXY(vertices[2], vertices[0], point)});
    // Containment is needed as well, since a point deep inside a large facet is far from every
    // edge.
    return ContainsXY(point.x, point.y) || distance * distance <= squaredReach(tolerance);
}

// A true answer can still be a miss: an edge from Left to Above may pass outside the corner of the
// box.
bool cl_triangle::OverlapsXY(const Point2d& min, const Point2d& max) const
{
    const unsigned a = zoneOf(vertices[0], min, max);
    const unsigned b = zoneOf(vertices[1], min, max);
    const unsigned c = zoneOf(vertices[2], min, max);
    // A triangle whose every edge keeps to one side of the box can neither cross it nor surround it.
    return !(allOnOneSide(a | b) && allOnOneSide(b | c) && allOnOneSide(c | a));
}

cl_obj_point::cl_obj_point(const Point& position, const Point& normal) : cl_object(normal), position(position) {}

bool cl_obj_point::IsEqual(const cl_object& other) const
{
    const cl_obj_point* point = other.AsPoint();
    return point && point->position == position;
}

bool cl_obj_point::IsNearXY(const Point2d& point, double tolerance) const
{
    return point.DistanceSquared(position.XY()) <= squaredReach(tolerance);
}

bool cl_obj_point::OverlapsXY(const Point2d& min, const Point2d& max) const
{
    // A single point has exactly one zone, so equality is enough; the border of the box is
    // included.
    return zoneOf(position, min, max) == Inside;
}

} // namespace kr
