/*
 * Measures and edits polylines in the plane. The methods that deal in fractions walk the segments
 * and add up their lengths, while the distance methods find the foot of a point on each segment
 * and keep the nearest. Degenerate input is mostly answered by special values, such as -1 for an
 * empty polyline, rather than by exceptions. Simplification and the signed area come from shared
 * helpers.
 */
#include "geometry/CPolyline2d.h"

#include "foundation/Exception.h"
#include "foundation/fnv_hash.h"
#include "geometry/CPolyline.h"
#include "geometry/Segments.h"
#include "geometry/SplitRule.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace kr::detail;

CPolyline2d::CPolyline2d(const CPolyline& polyline)
{
    Reserve(polyline.Size());
    for (const Point& p : polyline)
        points.push_back(p.XY());
}

std::vector<Pointf> CPolyline2d::ToPointfList() const
{
    return CPolyline(*this).ToPointfList();
}

Bounds2d CPolyline2d::GetBounds() const
{
    Bounds2d box;
    for (const Point2d& p : points)
        box.Include(p);
    return box;
}

kr::Bounds CPolyline2d::GetBounds3d() const
{
    const Bounds2d box = GetBounds();
    // An empty polyline must give an empty box, not one made from the unset corners.
    return box.valid ? kr::Bounds(Point(box.min), Point(box.max)) : kr::Bounds();
}

int CPolyline2d::InsertAtFraction(double t, double snap)
{
    if (t < 0.0 || t > 1.0)
        return -1;
    const double target = Length() * t;
    double walked = 0.0;
    for (int i = 1; i < Size(); ++i) {
        const Point2d from = GetPoint(i - 1);
        const Point2d to = GetPoint(i);
        const double length = from.Distance(to);
        if (target <= walked + length) {
            // A segment of zero length would divide by zero, so its start is used.
            const double share = length > 0.0 ? std::clamp((target - walked) / length, 0.0, 1.0) : 0.0;
            const Point2d p = from + (to - from) * share;
            // The result is the index of a new or an existing vertex. With vertices at x = 0 and
            // 10 and a snap of 1, t = 0.05 returns 0, t = 0.95 returns 1 without inserting, and t
            // = 0.25 inserts x = 2.5 at index 1. A snap of 0 always inserts.
            if (p.Distance(from) < snap)
                return i - 1;
            if (p.Distance(to) >= snap)
                InsertAt(i, p);
            return i;
        }
        walked += length;
    }
    return -1;
}

void CPolyline2d::Trim(int index)
{
    if (index < 0 || index >= Size())
        throw kr::Exception("CPolyline2d::Trim(), index >= size");
    points.resize(static_cast<std::size_t>(index));
}

void CPolyline2d::Subdivide(double maxLength, bool closed)
{
    std::vector<Point2d> dense;
    const int segments = closed ? Size() : Size() - 1;
    for (int i = 0; i < segments; ++i) {
        const Point2d from = GetPoint(i);
        const Point2d to = GetPoint((i + 1) % Size());
        // A length of 10 with a maximum of 4 gives 3 equal pieces, hence two added points, at 1/3
        // and 2/3.
        const double pieces = std::ceil(from.Distance(to) / maxLength);
        dense.push_back(from);
        // A maxLength of 0 makes the number of pieces infinite; the finiteness test keeps the loop
        // from running forever.
        for (double j = 1.0; j < pieces && std::isfinite(pieces); ++j)
            dense.push_back(from * (1.0 - j / pieces) + to * (j / pieces));
    }
    points = std::move(dense);
}

double CPolyline2d::Area() const
{
    return std::abs(SignedArea());
}

double CPolyline2d::SignedArea() const
{
    return signedArea(points);
}

Point2d CPolyline2d::ClosestPoint(const Point2d& p) const
{
    Point2d closest;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point2d foot = footOnSegment(points[i - 1], points[i], p, ShortestSegmentSquared);
        // The first foot is taken unconditionally, as closest holds no result before it. Of
        // equally near feet, the earlier one stays.
        if (i == 1 || p.DistanceSquared(foot) < p.DistanceSquared(closest))
            closest = foot;
    }
    return closest;
}

double CPolyline2d::Project(const Point2d& p, Point2d& nearest, double& distance) const
{
    if (points.empty())
        return -1.0;
    Point2d best = First();
    double least = p.Distance(best);
    double position = 0.0;
    double walked = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        Point2d foot;
        const double away = PointSegmentDistance2d(points[i - 1], points[i], p, &foot);
        // The strict comparison favours the earlier place, so on a closed polyline a point nearest
        // to the seam gets the fraction 0, not 1.
        if (away < least) {
            least = away;
            best = foot;
            // With vertices at x = 0, 4 and 10 and p = (7,2), the foot is (7,0), the position 4 +
            // 3 = 7 and the fraction 0.7.
            position = walked + points[i - 1].Distance(foot);
        }
        walked += points[i - 1].Distance(points[i]);
    }
    nearest = best;
    distance = least;
    if (Size() == 1)
        return 1.0;
    // When all vertices coincide there is no length to divide by.
    return walked > 0.0 ? position / walked : 0.0;
}

Point2d CPolyline2d::PointAtFraction(double t) const
{
    if (points.empty())
        return {};
    if (t <= 0.0)
        return First();
    // From t = 1 on, the default Place counts as not found and leads to the last point, so
    // rounding in the length cannot matter there.
    const Place place = t < 1.0 ? placeAtLength(*this, Length() * t) : Place();
    return place.found() ? place.on(*this) : Last();
}

bool CPolyline2d::IsNear(const Point2d& p, double tolerance) const
{
    const auto isNearVertex = [&](const Point2d& vertex) { return p.Distance(vertex) <= tolerance; };
    // A vertex exactly at the tolerance counts as near, a segment does not. With a tolerance of 0
    // only the vertices match.
    return std::ranges::any_of(points, isNearVertex) || (Size() >= 2 && Distance(p) < tolerance);
}

double CPolyline2d::MaxDistance(const CPolyline2d& other) const
{
    if (IsEmpty() || other.IsEmpty())
        return -1.0;

    // A point is done with once some segment is no farther than the greatest distance so far. Where the two polylines
    // run side by side, that is the segment which served the point before, or one just after it.
    double greatest = 0.0;
    // Segment 0 is the first vertex paired with itself, which lets a one-point polyline work. The
    // break skips the advance, so the next point starts with the segment that just served.
    int segment = 0;
    for (const Point2d& p : points) {
        double least = std::numeric_limits<double>::infinity();
        for (int tried = 0; tried < other.Size(); ++tried, segment = (segment + 1) % other.Size()) {
            const Point2d foot =
                footOnSegment(other[std::max(segment - 1, 0)], other[segment], p, ShortestSegmentSquared);
            least = std::min(least, p.DistanceSquared(foot));
            if (least <= greatest)
                break;
        }
        // Squared distances are compared throughout, and the root is taken once at the end. The
        // result is one-sided: swapping the polylines can change it.
        greatest = std::max(greatest, least);
    }
    return std::sqrt(greatest);
}

int CPolyline2d::Simplify(double tolerance)
{
    int removed = simplify(points, tolerance);
    // The two points left may still be closer together than the tolerance; they then shrink to the
    // first, and the second is counted as removed.
    if (Size() == 2 && First().Distance(Last()) < tolerance) {
        RemoveLast();
        ++removed;
    }
    return removed;
}

void AddToHash(kr::fnv_hash& hash, const CPolyline2d& polyline)
{
    // Hashing the size first keeps polylines added in a row apart: 3 points then 1 differ from 2
    // then 2.
    hash.Add(std::int64_t{polyline.Size()});
    for (const Point2d& p : polyline)
        hash.Add(p);
}
