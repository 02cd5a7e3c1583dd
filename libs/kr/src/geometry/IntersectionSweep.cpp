/*
 * Finds the points where different contours cross, touch or overlap. Contours are broken into
 * segments that carry a contour id, a box index supplies the pairs that may meet, and each pair is
 * then solved exactly once. Hits are gathered in pair order and sorted by position at the end.
 * Crossings of a contour with itself are not reported.
 */
#include "geometry/IntersectionSweep.h"

#include "geometry/BoxIndex.h"

#include <algorithm>

namespace {

/// Segments are parallel when the squared sine of their angle is no greater.
constexpr double ParallelSineSquared = 1e-7;
/// A meeting point this near (mm) to the end of a segment is that end, on whichever side of it it lies.
constexpr double SnapDistance = 1e-8;

using Segment = IntersectionSweep::Segment;

/// No point, one point, or the two ends of an overlap.
struct Meeting {
    int count = 0;
    Point2d first = {};
    Point2d second = {};
};

// Replaces a computed point with the stored end it nearly equals, so that rounding does not
// produce a second point beside a vertex.
Point2d snapped(Point2d p, const Segment& a, const Segment& b)
{
    for (const Point2d& end : {a.from, a.to, b.from, b.to}) {
        if (p.Distance(end) < SnapDistance)
            p = end;
    }
    return p;
}

bool areParallel(const Point2d& u, const Point2d& v)
{
    const double cross = u.Cross(v);
    return cross * cross <= ParallelSineSquared * u.LengthSquared() * v.LengthSquared();
}

// The slack is a distance turned into a share of the segment: on 10 mm it is 1e-9. The direction
// must not be zero.
bool liesOnSegment(double parameter, const Point2d& direction)
{
    const double slack = SnapDistance / direction.Length();
    return parameter >= -slack && parameter <= 1.0 + slack;
}

Meeting intersectSegmentPair(const Segment& a, const Segment& b)
{
    const Point2d d0 = a.to - a.from;
    const Point2d d1 = b.to - b.from;
    const Point2d between = b.from - a.from;
    if (!areParallel(d0, d1)) {
        // Solves a.from + s * d0 = b.from + t * d1. For (0, 0)-(4, 0) and (1, -1)-(1, 1), s is 2 /
        // 8 = 0.25 and t is 4 / 8 = 0.5, which meets at (1, 0).
        const double s = between.Cross(d1) / d0.Cross(d1);
        const double t = between.Cross(d0) / d0.Cross(d1);
        if (liesOnSegment(s, d0) && liesOnSegment(t, d1))
            return {1, snapped(a.from + d0 * s, a, b)};
        return {};
    }
    // Parallel segments on different lines never meet. With equal starts `between` is zero, passes
    // as parallel, and the overlap is examined.
    if (!areParallel(between, d0))
        return {};

    // The ends of b as shares of a. For a from x = 0 to 4 and b from 6 to 2 they are 1.5 and 0.5,
    // so the overlap runs from 2 to 4.
    const double s0 = d0.Dot(between) / d0.LengthSquared();
    const double s1 = s0 + d0.Dot(d1) / d0.LengthSquared();
    // std::minmax returns references, so s0 and s1 must remain named variables.
    const auto [low, high] = std::minmax(s0, s1);
    // The last condition covers a b that reaches past both ends of a, where neither of its ends
    // lies on a.
    if (!liesOnSegment(low, d0) && !liesOnSegment(high, d0) && !(low < 0.0 && high > 1.0))
        return {};
    // Segments that only touch end to end give one point: b from x = 4 to 8 has low = 1.
    const int count = low < 1.0 && high > 0.0 ? 2 : 1;
    return {count, snapped(a.from + d0 * std::max(low, 0.0), a, b), a.from + d0 * std::min(high, 1.0)};
}

void testPair(const Segment& a, const Segment& b, std::vector<SweepHit>& hits)
{
    const Meeting meeting = intersectSegmentPair(a, b);
    if (meeting.count >= 1)
        hits.push_back({meeting.first, a.contourId, b.contourId});
    if (meeting.count == 2)
        hits.push_back({meeting.second, a.contourId, b.contourId});
}

void addContour(IntersectionSweep& sweep, const SweepContour& contour, int id)
{
    for (std::size_t i = 1; i < contour.points.size(); ++i)
        sweep.addSegment(contour.points[i - 1], contour.points[i], id);
}

std::vector<SweepContour> toContours(const std::vector<CPolyline2d>& polylines)
{
    std::vector<SweepContour> contours;
    for (const CPolyline2d& polyline : polylines)
        contours.push_back(makeSweepContour(polyline.Points()));
    return contours;
}

} // namespace

// Segments without length are dropped because the pair test divides by the length.
void IntersectionSweep::addSegment(const Point2d& p, const Point2d& q, int contourId)
{
    if (p != q && p.IsFinite() && q.IsFinite())
        segments.push_back({p, q, contourId});
}

std::vector<SweepHit> IntersectionSweep::run() const
{
    std::vector<Bounds2d> boxes;
    // Grown by the snap distance, so that pairs which meet only within that slack still overlap.
    // Box i belongs to segment i.
    for (const Segment& segment : segments)
        boxes.push_back(Bounds2d(segment.from, segment.to).Expanded(SnapDistance));
    const kr::BoxIndex index(boxes);

    std::vector<SweepHit> hits;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        for (const int other : index.Overlapping(boxes[i])) {
            // The strict order tests each pair once, not twice, and skips segments of the same
            // contour.
            if (segments[i].contourId < segments[other].contourId)
                testPair(segments[i], segments[other], hits);
        }
    }
    // Sorted by x, then y. Equal points are kept, so a crossing at a vertex can appear several
    // times.
    std::ranges::sort(hits, {}, [](const SweepHit& hit) { return std::pair(hit.point.x, hit.point.y); });
    return hits;
}

SweepContour makeSweepContour(const std::vector<Point2d>& points)
{
    return {points};
}

void collectIntersections(IntersectionSweep& sweep, std::vector<SweepContour>& chains, std::vector<SweepContour>& rings,
                          std::vector<Point2d>& out)
{
    const auto hasNoSegment = [](const SweepContour& contour) { return contour.points.size() < 2; };
    // Must come before the loops: back() and front() need a point. The caller's lists are changed.
    std::erase_if(chains, hasNoSegment);
    std::erase_if(rings, hasNoSegment);

    // Rings and chains share one sequence of ids from 0. Segments already in `sweep` are not
    // tested against a contour here with the same id.
    int id = 0;
    for (const SweepContour& ring : rings) {
        addContour(sweep, ring, id);
        // Closes the ring. If the last point already repeats the first, addSegment drops this
        // segment.
        sweep.addSegment(ring.points.back(), ring.points.front(), id++);
    }
    for (const SweepContour& chain : chains)
        addContour(sweep, chain, id++);

    out.clear();
    for (const SweepHit& hit : sweep.run())
        out.push_back(hit.point);
}

void FindPolylineIntersections(const std::vector<CPolyline2d>& open, const std::vector<CPolyline2d>& closed,
                               std::vector<Point2d>& out)
{
    std::vector<SweepContour> chains = toContours(open);
    std::vector<SweepContour> rings = toContours(closed);
    IntersectionSweep sweep;
    collectIntersections(sweep, chains, rings, out);
}
