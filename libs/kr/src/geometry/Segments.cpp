/*
 * Solves each query for a parameter along a line and derives the point from it. Tiny denominators
 * are turned away first in the line and triangle queries, as they mean parallel or missing
 * directions. The two distance functions share one template for plan and space.
 */
#include "geometry/Segments.h"

#include <algorithm>

namespace {

constexpr double Epsilon = 1e-8;
/// How far a parameter may lie outside 0 to 1 and still count as a hit, so that no ray slips between two facets.
constexpr double Slack = 1e-4;

bool isTiny(double value)
{
    return std::abs(value) < Epsilon;
}

bool isTiny(const Point2d& v)
{
    return isTiny(v.x) && isTiny(v.y);
}

bool missesUnitRange(double value)
{
    return value < -Slack || value > 1.0 + Slack;
}

template <class P>
double segmentDistance(const P& a, const P& b, const P& p, P* nearest, double* parameter)
{
    // For a = (0, 0), b = (10, 0) and p = (13, 4), t is 1.3, so the foot is b, the distance 5 and
    // the reported parameter 1.
    const double t = (p - a).Dot(b - a) / a.DistanceSquared(b);
    const P foot = t < 0.0 ? a : t > 1.0 ? b : a + (b - a) * t;
    const double distance = p.Distance(foot);
    if (nearest)
        *nearest = foot;
    if (parameter)
        *parameter = std::clamp(t, 0.0, 1.0);
    return distance;
}

} // namespace

bool IntersectSegments2d(const Point2d& p1, const Point2d& p2, const Point2d& p3, const Point2d& p4, Point2d& point,
                         double* mua, double* mub)
{
    const Point2d d43 = p4 - p3;
    const Point2d d21 = p2 - p1;
    if (isTiny(d43) || isTiny(d21))
        return false;

    const Point2d d13 = p1 - p3;
    const double d1343 = d13.Dot(d43);
    const double d4321 = d43.Dot(d21);
    const double d4343 = d43.LengthSquared();
    // Equals the square of the cross product of the two directions, so it vanishes when they are
    // parallel.
    const double denominator = d21.LengthSquared() * d4343 - d4321 * d4321;
    if (isTiny(denominator))
        return false;

    // The lines (0, 0)-(4, 0) and (1, -1)-(1, 3) give 64 / 256 = 0.25, hence the point (1, 0).
    const double along = (d1343 * d4321 - d13.Dot(d21) * d4343) / denominator;
    point = p1 + d21 * along;
    if (mua)
        *mua = along;
    if (mub)
        *mub = (d1343 + along * d4321) / d4343;
    return true;
}

bool LineNearestToZAxis(const Point& p0, const Point& p1, Point& nearest, double& t)
{
    const Point direction = p1 - p0;
    const double planLengthSquared = direction.XY().LengthSquared();
    if (isTiny(planLengthSquared))
        return false;
    // Not clamped, so the point may lie beyond p0 or p1. From (-1, 2, 0) to (3, 2, 8), t is 4 / 16
    // = 0.25 and the point (0, 2, 2).
    t = -direction.XY().Dot(p0.XY()) / planLengthSquared;
    nearest = p0 + direction * t;
    return true;
}

bool IntersectSegmentTriangle(const Point& a, const Point& b, const Point& c, const Point& s0, const Point& s1,
                              Point& hit)
{
    const Point normal = (c - b).Cross(a - b);
    const Point direction = s1 - s0;
    // Near zero when the segment runs parallel to the plane, and also when the triangle has no
    // area.
    const double approach = normal.Dot(direction);
    if (isTiny(approach))
        return false;
    const double t = -normal.Dot(s0 - a) / approach;
    if (missesUnitRange(t))
        return false;
    hit = s0 + direction * t;

    const Point e0 = b - a;
    const Point e1 = c - a;
    const Point w = hit - a;
    const double d00 = e0.Dot(e0);
    const double d01 = e0.Dot(e1);
    const double d11 = e1.Dot(e1);
    const double determinant = d01 * d01 - d00 * d11;
    // Here u and v are the shares of e0 and e1 that add up to w; the hit is inside when neither is
    // negative and their sum is at most 1.
    const double u = (w.Dot(e1) * d01 - w.Dot(e0) * d11) / determinant;
    const double v = (w.Dot(e0) * d01 - w.Dot(e1) * d00) / determinant;
    // The bounds on u and on the sum already keep v from exceeding 1.0002, so it needs no upper
    // test.
    return !(missesUnitRange(u) || v < -Slack || u + v > 1.0 + Slack);
}

double PointSegmentDistance2d(const Point2d& a, const Point2d& b, const Point2d& p, Point2d* nearest, double* t)
{
    return segmentDistance(a, b, p, nearest, t);
}

double PointSegmentDistance3d(const Point& a, const Point& b, const Point& p, Point* nearest, double* t)
{
    return segmentDistance(a, b, p, nearest, t);
}
