/*
 * Evaluates, splits, samples and measures a cubic Bezier curve by de Casteljau's repeated
 * interpolation. BezierSplit does that work, BezierPoint takes the joint of its two halves, and
 * both sampling and the nearest-point search evaluate through BezierPoint. The search runs
 * Newton's method from evenly spread starts and compares the results. The flatness test needs no
 * evaluation, just the control points.
 */
#include "geometry/Bezier.h"

#include "geometry/PolylineMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int ClosestPointSamples = 16;
constexpr double NewtonEpsilon = 1e-6;

Point2d lerp(const Point2d& a, const Point2d& b, double t)
{
    return a + (b - a) * t;
}

/// Newton's method on the slope of the squared distance to the target, kept inside the curve.
double refineParameter(const CubicBezier& curve, const Point2d& target, double u, int iterations)
{
    const auto& [p0, p1, p2, p3] = curve;
    for (int step = 0; step < iterations; ++step) {
        const double v = 1.0 - u;
        const Point2d offset = BezierPoint(p0, p1, p2, p3, u) - target;
        const Point2d velocity = ((p1 - p0) * (v * v) + (p2 - p1) * (2.0 * v * u) + (p3 - p2) * (u * u)) * 3.0;
        const Point2d acceleration = ((p2 - p1 * 2.0 + p0) * v + (p3 - p2 * 2.0 + p1) * u) * 6.0;
        // The first derivative of the squared distance is 2 * velocity.Dot(offset), and this is
        // the second. Where it is negative the step heads for a farthest point, so the caller must
        // compare the distances reached.
        const double slope = 2.0 * (velocity.Dot(velocity) + offset.Dot(acceleration));
        if (std::abs(slope) < NewtonEpsilon)
            break;
        const double next = std::clamp(u - 2.0 * velocity.Dot(offset) / slope, 0.0, 1.0);
        // A parameter held at 0 or 1 by the clamp also stops here, because next then equals u.
        if (std::abs(next - u) < NewtonEpsilon)
            break;
        u = next;
    }
    return u;
}

} // namespace

Point2d BezierPoint(Point2d p0, Point2d p1, Point2d p2, Point2d p3, double t)
{
    return BezierSplit({p0, p1, p2, p3}, t).first[3];
}

std::pair<CubicBezier, CubicBezier> BezierSplit(const CubicBezier& curve, double t)
{
    const Point2d q0 = lerp(curve[0], curve[1], t);
    const Point2d q1 = lerp(curve[1], curve[2], t);
    const Point2d q2 = lerp(curve[2], curve[3], t);
    const Point2d r0 = lerp(q0, q1, t);
    const Point2d r1 = lerp(q1, q2, t);
    // For (0,0), (0,4), (4,4), (4,0) and t = 0.5, the q points are (0,2), (2,4), (4,2), the r
    // points (1,3), (3,3), and the joint is (2,3).
    const Point2d point = lerp(r0, r1, t);
    return {{curve[0], q0, r0, point}, {point, r1, q2, curve[3]}};
}

Point2d BezierClosestPoint(Point2d p0, Point2d p1, Point2d p2, Point2d p3, Point2d target, double& t, int iterations)
{
    double bestDistance = std::numeric_limits<double>::max();
    Point2d best;
    t = 0.0;
    for (int sample = 0; sample < ClosestPointSamples; ++sample) {
        const double u = refineParameter({p0, p1, p2, p3}, target, sample / (ClosestPointSamples - 1.0), iterations);
        const Point2d point = BezierPoint(p0, p1, p2, p3, u);
        const double distance = point.Distance(target);
        // The strict comparison keeps the smallest start among equally near results.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
            t = u;
        }
    }
    return best;
}

bool BezierIsFlat(Point2d p0, Point2d p1, Point2d p2, Point2d p3, double tolerance)
{
    const double limit = tolerance * tolerance;
    // The curve lies in the convex hull of its four points, so it is then within the tolerance of
    // the chord too.
    return SegmentDistanceSquared(p0, p3, p1) <= limit && SegmentDistanceSquared(p0, p3, p2) <= limit;
}

double SegmentDistanceSquared(Point2d a, Point2d b, Point2d p)
{
    return p.DistanceSquared(kr::detail::footOnSegment(a, b, p, kr::detail::ShortestSegmentSquared));
}

std::vector<Point2d> BezierSample(Point2d p0, Point2d p1, Point2d p2, Point2d p3, int count)
{
    std::vector<Point2d> points;
    points.reserve(std::max(count, 0));
    // A count of 5 gives the parameters 0, 0.25, 0.5, 0.75 and 1. A count of 1 gives p0 alone,
    // where the division would be 0 / 0.
    for (int i = 0; i < count; ++i)
        points.push_back(BezierPoint(p0, p1, p2, p3, i == 0 ? 0.0 : i / (count - 1.0)));
    return points;
}

CPolyline2d BezierPolyline(Point2d p0, Point2d p1, Point2d p2, Point2d p3, int count)
{
    return CPolyline2d(BezierSample(p0, p1, p2, p3, count));
}
