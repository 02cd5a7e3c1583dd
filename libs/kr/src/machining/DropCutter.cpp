/*
 * Finds how far a cutter's tip must rise to rest on a vertex, an edge or a facet. The constructor
 * breaks the shape into a flat, a rounded corner, a cone and a shaft, and the drop tests try the
 * parts that can touch and keep the highest tip. Vertices and level edges go through `HeightAt`,
 * sloped edges through `SlopedEdgeDrop`, facets through the disc and ball helpers. The result
 * stays in the caller's location, so tests against several pieces can follow one another on it.
 */
#include "machining/DropCutter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "geometry/Segments.h"
#include "machining/ClObject.h"
#include "machining/Tolerance.h"

namespace kr {
namespace {

constexpr double DefaultTolerance = 0.001;
constexpr int TorusRounds = 32;

double square(double value)
{
    return value * value;
}

/// The other leg of a right triangle; rounding never makes it imaginary.
double leg(double hypotenuse, double otherLeg)
{
    return std::sqrt(std::max(0.0, square(hypotenuse) - square(otherLeg)));
}

bool raiseTo(Point& cl, double height)
{
    // The negated comparison also turns away a height that is not a number, so the tip keeps its
    // place.
    if (!(height > cl.z))
        return false;
    cl.z = height;
    return true;
}

/// A quarter of the chord that lies `tolerance` inside a circle.
double stepOnCircle(double radius, double tolerance)
{
    // Capping the sagitta at the radius keeps the squared half chord from going negative. Radius 5
    // and tolerance 0.001 give a half chord of about 0.1, and so a step of about 0.05.
    const double sagitta = std::min(tolerance, radius);
    const double squaredHalfChord = 2.0 * radius * sagitta - square(sagitta);
    return squaredHalfChord < 0.0 ? radius : 0.5 * std::sqrt(squaredHalfChord);
}

/// Drops each part of a cutter on a sloped edge. A run is a distance in plan, uphill from the edge's place nearest to
/// the cutter's axis.
class SlopedEdgeDrop {
public:
    SlopedEdgeDrop(const drop_cutter& cutter, const cl_line& edge, const Point& nearest, Point& cl)
        : cutter(cutter), edge(edge), cl(cl), distance(nearest.XY().Length()), nearestZ(nearest.z)
    {
    }

    bool run()
    {
        if (distance < cutter.flatRadius)
            touchRim(cutter.flatRadius, 0.0);
        if (cutter.rounded && distance < cutter.tangencyRadius) {
            touchRim(cutter.tangencyRadius, cutter.tangencyHeight);
            if (cutter.flatRadius != 0.0)
                touchTorus();
            else
                touchBall();
        }
        if (cutter.tapered && distance < cutter.topRadius)
            touchCone();
        // The upper rim of a cone meets an edge that is steeper than the cone, even without a wider shaft.
        if (cutter.tapered || cutter.shaftRadius > cutter.topRadius)
            touchRim(cutter.shaftRadius, cutter.fluteLength);
        return raised;
    }

private:
    /// Rests the edge's point at `run` against the place of the cutter that lies `height` above the tip.
    void touch(double run, double height)
    {
        const double z = run * edge.slope + nearestZ;
        // The edge's line goes on past its ends, but a contact at or beyond them is refused.
        if (edge.lower.z < z && z < edge.upper.z)
            raised |= raiseTo(cl, z - height + cutter.offset);
    }

    // The circle must cross the edge in plan. Radius 5 and distance 3 put the crossing at a run of
    // 4, which on a slope of 0.5 lies 2 above the nearest place.
    void touchRim(double radius, double height) { touch(leg(radius, distance), height); }

    // Searches by halving for the run where the corner's section in the edge's vertical plane is
    // as steep as the edge. That slope grows steadily from zero at the flat's rim or the nearest
    // place, so one comparison tells which half to keep.
    void touchTorus()
    {
        // Zero when the edge passes outside the flat, because `leg` clamps. With flat 3, corner 2
        // and distance 4 the search covers runs from 0 to 3; at 1.5 the corner's slope is about
        // 0.29, so for an edge of slope 1 it moves on to 2.25.
        double low = leg(cutter.flatRadius, distance);
        double high = leg(cutter.GetRadius(), distance);
        double run = (low + high) / 2.0;
        for (int round = 0; round < TorusRounds; ++round) {
            const double radius = std::sqrt(square(run) + square(distance));
            const double intoCorner = radius - cutter.flatRadius;
            const double slope = std::abs(intoCorner * run / (radius * leg(cutter.cornerRadius, intoCorner)));
            if (NearlyEqual(slope, edge.slope))
                break;
            (edge.slope > slope ? low : high) = run;
            run = (low + high) / 2.0;
        }
        const double intoCorner = std::sqrt(square(run) + square(distance)) - cutter.flatRadius;
        touch(run, cutter.cornerRadius - leg(cutter.cornerRadius, intoCorner));
    }

    void touchBall()
    {
        // The edge's vertical plane cuts the ball in a circle, and a line of this slope touches it
        // when the centre lies the circle's radius times sqrt(1 + slope * slope) above the line.
        // Ball radius 5, distance 3 and slope 0.75 give a circle of 4 and a centre 5 above the
        // edge.
        const double centreZ = nearestZ + leg(cutter.cornerRadius, distance) * std::sqrt(1.0 + square(edge.slope));
        // The contact is the foot of the perpendicular from the centre, so its place along the
        // edge tells whether the edge reaches that far.
        const double along = (Point(cl.x, cl.y, centreZ) - Point(edge.lower)).Dot(edge.direction);
        if (along >= 0.0 && along <= edge.length)
            raised |= raiseTo(cl, centreZ - cutter.cornerRadius + cutter.offset);
    }

    /// The edge's vertical plane cuts the cone in a hyperbola, which the edge touches where their slopes agree.
    void touchCone()
    {
        const double coneSlope = cutter.GetConeSlope();
        // An edge as steep as the cone has no such place, and at equal slopes the division below
        // would be by zero.
        if (edge.slope >= coneSlope)
            return;
        // Solves coneSlope * run / radius = edge.slope. Cone 1.25, edge 0.75 and distance 4 give a
        // run of 3 and a radius of 5, where 1.25 * 3 / 5 is 0.75 again.
        const double run = distance * edge.slope / leg(coneSlope, edge.slope);
        const double radius = std::sqrt(square(run) + square(distance));
        if (radius >= cutter.tangencyRadius && radius < cutter.topRadius)
            touch(run, cutter.fluteLength - coneSlope * (cutter.topRadius - radius));
    }

    const drop_cutter& cutter;
    const cl_line& edge;
    Point& cl;
    double distance;
    double nearestZ;
    bool raised = false;
};

/// Rests a point of the cutter, given from its tip, on the facet.
bool touchFacet(Point& cl, const cl_triangle& facet, const Point& fromTip, double offset)
{
    const Point2d contact = cl.XY() + fromTip.XY();
    if (!facet.ContainsXY(contact.x, contact.y))
        return false;
    const Point corner(facet.vertices[0]);
    // Solves the facet's plane for z, which is why `DropOnFacet` must turn vertical facets away
    // first. With normal (0.6, 0, 0.8), a contact 4 uphill from the corner lies 3 higher.
    const double z = corner.z - facet.normal.XY().Dot(contact - corner.XY()) / facet.normal.z;
    // The normal is single precision, which on a steep facet can carry the plane beyond the vertices.
    return raiseTo(cl, std::clamp<double>(z, facet.GetMinZ(), facet.GetMaxZ()) - fromTip.z + offset);
}

/// The point of a ball with its tip at the origin that touches a plane with this normal.
Point ballContact(const Point& normal, double radius)
{
    return Point(0.0, 0.0, radius) - normal * radius;
}

bool DropDiscOnFacet(Point& cl, const cl_triangle& facet, double radius, double cornerRadius, double offset)
{
    // A level facet has no downhill direction to normalize. Only the place under the axis is
    // tested: a disc that overlaps the facet elsewhere also overlaps its border, which belongs to
    // the edge and vertex tests.
    if (facet.horizontal) {
        const auto& [a, b, c] = facet.vertices;
        Point hit;
        if (!IntersectSegmentTriangle(a, b, c, Point(cl.XY(), c.z + 1.0), Point(cl.XY(), a.z - 1.0), hit) ||
            cl.z > hit.z + offset)
            return false;
        cl.z = hit.z + offset;
        return true;
    }
    // The contact lies uphill of the axis: out to the rim of the flat, then on to the point of the
    // corner that faces the plane.
    Point2d downhill = facet.normal.XY();
    downhill.Normalize();
    return touchFacet(cl, facet, ballContact(facet.normal, cornerRadius) - Point(downhill * radius), offset);
}

bool DropBallOnFacet(Point& cl, const cl_triangle& facet, double radius, double tangencyRadius, double offset)
{
    const Point contact = ballContact(facet.normal, radius);
    // Past the tangency circle the side takes over from the ball, so a contact out there is not
    // the ball's.
    return contact.XY().Length() <= tangencyRadius && touchFacet(cl, facet, contact, offset);
}

} // namespace

// The initializers read `cornerRadius`, so it must stay declared before `cornerRadiusSquared` and
// `flatRadius`.
drop_cutter::drop_cutter(double top, double radius, double corner, double flutes, double shaft, double offset)
    : shaftRadius(std::max({radius, top, shaft})), topRadius(std::max(radius, top)),
      cornerRadius(std::min(radius, corner)), cornerRadiusSquared(square(cornerRadius)), offset(offset),
      flatRadius(std::max(radius - cornerRadius, 0.0))
{
    const bool widens = topRadius != radius;
    // Without a flute length atan2 would make the side level, so a widening cutter gets a height
    // of 1.
    if (flutes <= 0.0 && widens)
        flutes = 1.0;

    const double sideAngle = widens ? std::atan2(flutes, topRadius - radius) : std::numbers::pi / 2.0;
    double tangencyAngle = sideAngle;
    if (widens && cornerRadius == radius) {
        const double squaredReach = square(flutes - topRadius) + square(topRadius);
        tangencyAngle = std::numbers::pi - std::atan2(topRadius, flutes - cornerRadius) -
                        std::atan2(std::sqrt(squaredReach - cornerRadiusSquared), cornerRadius);
    }
    // Upright sides turn the corner through 90 degrees: flat 4 and corner 1 put the tangency at
    // radius 5 and height 1.
    tangencyRadius = flatRadius + cornerRadius * std::sin(tangencyAngle);
    tangencyHeight = cornerRadius * (1.0 - std::cos(tangencyAngle));
    coneHeight = flutes - tangencyHeight;
    fluteLength = tangencyHeight + coneHeight;
    tapered = sideAngle <= std::numbers::pi / 2.0 - ShapeEpsilon;
    rounded = !NearlyEqual(cornerRadius, 0.0);
}

double drop_cutter::GetMaxRadius() const
{
    return std::max(shaftRadius, topRadius);
}

double drop_cutter::GetWideningHeight() const
{
    if (tapered)
        return tangencyHeight;
    return shaftRadius > topRadius ? fluteLength : std::numeric_limits<double>::infinity();
}

double drop_cutter::GetConeSlope() const
{
    return tapered && tangencyRadius < topRadius ? coneHeight / (topRadius - tangencyRadius) : 0.0;
}

double drop_cutter::StepForTolerance(double tolerance) const
{
    if (tolerance <= 0.0)
        tolerance = DefaultTolerance;

    double step = 0.0;
    if (tapered && !rounded && flatRadius <= ShapeEpsilon) {
        const double rise = GetConeSlope() * tolerance;
        step = rise < coneHeight ? tangencyRadius + rise : 2.0 * topRadius;
    } else {
        step = stepOnCircle(rounded ? std::max(flatRadius, cornerRadius) : flatRadius, tolerance);
    }
    if (tangencyRadius > 0.0)
        step = std::min(step, stepOnCircle(tangencyRadius, tolerance));
    // A sharp, upright cutter has no circle to step on, and a step of zero would never advance
    // along a path.
    return step > 0.0 ? step : tolerance;
}

std::optional<double> drop_cutter::HeightAt(double distance) const
{
    if (distance <= flatRadius)
        return 0.0;
    // Flat 4, corner 1 and distance 4.6 give 1 - sqrt(1 - 0.36) = 0.2.
    if (distance <= tangencyRadius)
        return cornerRadius - leg(cornerRadius, distance - flatRadius);
    if (tapered && distance < topRadius)
        return (distance - tangencyRadius) / (topRadius - tangencyRadius) * coneHeight + tangencyHeight;
    if (topRadius < shaftRadius && distance <= shaftRadius)
        return fluteLength;
    return std::nullopt;
}

bool drop_cutter::DropOnVertex(Point& cl, const Point& vertex) const
{
    if (cl.z >= vertex.z + offset)
        return false;
    const std::optional<double> height = HeightAt(cl.DistanceXY(vertex));
    return height && raiseTo(cl, vertex.z + offset - *height);
}

bool drop_cutter::DropOnEdge(Point& cl, const cl_line& edge, Pointf* normal) const
{
    if (cl.z > edge.upper.z + offset || edge.vertical)
        return false;

    const Point axis(cl.XY());
    Point nearest;
    double t = 0.0;
    if (!LineNearestToZAxis(Point(edge.lower) - axis, Point(edge.upper) - axis, nearest, t) ||
        nearest.XY().Length() >= shaftRadius)
        return false;

    // On a level edge the place nearest to the axis touches first, so it can stand in for a vertex
    // while it lies between the ends. A sloped edge checks its own ends.
    const bool raised = edge.horizontal ? t >= 0.0 && t <= 1.0 && DropOnVertex(cl, nearest + axis)
                                        : SlopedEdgeDrop(*this, edge, nearest, cl).run();
    if (raised && normal && (normal->Length() == 0.0 || normal->z < edge.normal.z))
        *normal = edge.normal;
    return raised;
}

bool drop_cutter::DropOnSegment(Point& cl, const Point& a, const Point& b, double threshold) const
{
    // Compared as the edge would store them, since an edge without length throws.
    if (Point(Pointf(a)).IsExactlyEqual(Pointf(b)))
        return false;
    return DropOnEdge(cl, cl_line(a, b, Point(0.0, 0.0, 1.0), threshold));
}

bool drop_cutter::DropOnFacet(Point& cl, const cl_triangle& facet, Pointf* normal) const
{
    if (facet.vertical || cl.z > facet.GetMaxZ() + offset)
        return false;

    // A sharp tip is a disc without radius.
    bool raised = flatRadius == 0.0 && rounded ? DropBallOnFacet(cl, facet, cornerRadius, tangencyRadius, offset)
                                               : DropDiscOnFacet(cl, facet, flatRadius, cornerRadius, offset);
    // A plane steeper than the cone rests on the upper rim and a gentler one on the parts below,
    // so this disc is the cone's only test. Taking the flute length off the offset puts the disc
    // at the rim's height.
    if (tapered)
        raised |= DropDiscOnFacet(cl, facet, topRadius, 0.0, offset - fluteLength);
    if (shaftRadius > topRadius)
        raised |= DropDiscOnFacet(cl, facet, shaftRadius, 0.0, offset - fluteLength);
    if (raised && normal)
        *normal = facet.normal;
    return raised;
}

bool drop_cutter::DropOnTriangle(Point& cl, const Point& a, const Point& b, const Point& c) const
{
    return DropOnFacet(cl, cl_triangle(a, b, c));
}

} // namespace kr
