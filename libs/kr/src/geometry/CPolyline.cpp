/*
 * Measures and edits polylines in space, mostly by their length and distance in plan. Places along
 * the line come from placeAtLength, whose result names the vertex after the place; insertion and
 * truncation both build on that index. The two greatest-distance queries share one loop and differ
 * in the member function they pass to it. Projection is handed to the flat polyline.
 */
#include "geometry/CPolyline.h"

#include "foundation/Exception.h"
#include "geometry/CPolyline2d.h"
#include "geometry/PolylineMath.h"

using namespace kr::detail;

namespace {

using DistanceQuery = double (CPolyline::*)(const Point&) const;

// Only the vertices of `from` are measured. With a limit of 2, a vertex 5 away ends the loop and
// yields 2, not 5; a limit of zero or less turns this off.
double maxDistance(const CPolyline& from, const CPolyline& to, DistanceQuery distanceTo, double limit)
{
    double greatest = -1.0;
    for (const Point& p : from) {
        const double distance = (to.*distanceTo)(p);
        if (limit > 0.0 && distance > limit)
            return limit;
        greatest = std::max(greatest, distance);
    }
    return greatest;
}

} // namespace

CPolyline::CPolyline(const CPolyline2d& flat, double z)
{
    Reserve(flat.Size());
    for (const Point2d& p : flat)
        points.emplace_back(p, z);
}

CPolyline::CPolyline(const std::vector<Pointf>& list)
{
    points.assign(list.begin(), list.end());
}

std::vector<Pointf> CPolyline::ToPointfList() const
{
    return std::vector<Pointf>(points.begin(), points.end());
}

kr::Bounds CPolyline::GetBounds() const
{
    kr::Bounds box;
    for (const Point& p : points)
        box.Include(p);
    return box;
}

int CPolyline::InsertAtFraction(double t)
{
    if (points.empty())
        return -1;
    if (t <= 0.0) {
        // At either end the end point is doubled and keeps its own z.
        InsertAt(0, GetPoint(0));
        return 0;
    }
    if (t >= 1.0) {
        AddPoint(Last());
        return Size() - 1;
    }
    const Place place = placeAtLength(*this, LengthXY() * t);
    if (!place.found())
        return -1;
    // The new point goes in front of the vertex that ends its segment and so takes over that
    // vertex's index.
    InsertAt(place.end, Point(place.on(*this).XY(), 0.0));
    return place.end;
}

void CPolyline::Trim(int index)
{
    // An index equal to the size is refused as well, so a successful call removes at least one
    // point.
    if (index < 0 || index >= Size())
        throw kr::Exception("CPolyline::Trim(), index >= size");
    points.resize(static_cast<std::size_t>(index));
}

CPolyline CPolyline::Truncated(double length) const
{
    // With vertices at x = 0, 4 and 10, a length of 6 falls in the second segment: the first two
    // vertices stay and x = 6 is added. Negative lengths count as 0, and a length without a place
    // returns the whole polyline.
    const Place place = placeAtLength(*this, std::max(length, 0.0));
    if (!place.found())
        return *this;
    CPolyline leading(std::vector<Point>(begin(), begin() + place.end));
    leading.AddPoint(place.on(*this));
    return leading;
}

void CPolyline::SetZ(double z)
{
    for (Point& p : points)
        p.z = z;
}

double CPolyline::LengthXY() const
{
    double length = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += points[i - 1].DistanceXY(points[i]);
    return length;
}

double CPolyline::DistanceXY(const Point& p) const
{
    if (points.empty())
        return -1.0;
    // This start value includes z, but with two or more points the plan distance to the first
    // segment is no greater and replaces it.
    double least = p.DistanceSquared(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point2d foot = footOnSegment(points[i - 1].XY(), points[i].XY(), p.XY(), ShortestSegmentSquared);
        least = std::min(least, foot.DistanceSquared(p.XY()));
    }
    return std::sqrt(least);
}

double CPolyline::MaxDistanceXY(const CPolyline& other, double limit) const
{
    return maxDistance(*this, other, &CPolyline::DistanceXY, limit);
}

double CPolyline::MaxDistance(const CPolyline& other, double limit) const
{
    return maxDistance(*this, other, &CPolyline::Distance, limit);
}

int CPolyline::ClosestVertex(const Point& p) const
{
    return indexOfNearest(points, [&](const Point& vertex) { return p.DistanceSquared(vertex); });
}

double CPolyline::Project(const Point2d& p, Point& nearest, double& distance) const
{
    if (points.empty())
        return -1.0;
    Point2d inPlan;
    const double fraction = CPolyline2d(*this).Project(p, inPlan, distance);
    // A single point is returned with its own z. An empty polyline has already returned, leaving
    // both outputs untouched.
    nearest = Size() == 1 ? First() : Point(inPlan, 0.0);
    return fraction;
}
