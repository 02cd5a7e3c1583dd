/*
 * Measures, turns and orients polylines with one set of loops for both the 2-D and the 3-D point
 * type. The sign of the enclosed area gives the orientation, by which MakeCCW and MakeCW decide
 * whether to reverse the list. The template bodies are visible only here, so other sources link
 * against the two instantiations at the end.
 */
#include "geometry/BasicPolyline.h"

#include "geometry/CPolyline.h"
#include "geometry/CPolyline2d.h"
#include "geometry/PolylineMath.h"

namespace kr {

template <class Polyline, class P>
void BasicPolyline<Polyline, P>::Rotate(double degrees, double cx, double cy)
{
    for (P& p : points) {
        // The rotation is in plan, so a 3-D point keeps its height.
        const Point2d turned = RotatePoint(p.XY(), {cx, cy}, degrees);
        p.x = turned.x;
        p.y = turned.y;
    }
}

template <class Polyline, class P>
double BasicPolyline<Polyline, P>::Length() const
{
    double length = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += points[i - 1].Distance(points[i]);
    return length;
}

template <class Polyline, class P>
int BasicPolyline<Polyline, P>::Orientation() const
{
    const double area = points.size() < 3 ? 0.0 : detail::signedArea(points);
    return (area > 0.0) - (area < 0.0);
}

template <class Polyline, class P>
bool BasicPolyline<Polyline, P>::MakeCCW()
{
    const int orientation = Orientation();
    // A ring without area has orientation 0 and is reversed too, although the result is then
    // false.
    if (orientation != 1)
        Reverse();
    return orientation != 0;
}

template <class Polyline, class P>
bool BasicPolyline<Polyline, P>::MakeCW()
{
    const int orientation = Orientation();
    if (orientation != -1)
        Reverse();
    return orientation != 0;
}

template <class Polyline, class P>
int BasicPolyline<Polyline, P>::WindingNumber(const P& p) const
{
    return detail::windingNumber(points, p);
}

template <class Polyline, class P>
double BasicPolyline<Polyline, P>::Distance(const P& p) const
{
    if (points.empty())
        return -1.0;
    // Starting from the first vertex covers a single point, for which the loop does not run.
    // Comparing squares leaves one root to take at the end.
    double least = p.DistanceSquared(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const P foot = detail::footOnSegment(points[i - 1], points[i], p, detail::ShortestSegmentSquared);
        least = std::min(least, p.DistanceSquared(foot));
    }
    return std::sqrt(least);
}

template <class Polyline, class P>
int BasicPolyline<Polyline, P>::ClosestVertexXY(const Point2d& p) const
{
    return detail::indexOfNearest(points, [&](const P& vertex) { return p.DistanceSquared(vertex.XY()); });
}

template class BasicPolyline<CPolyline, Point>;
template class BasicPolyline<CPolyline2d, Point2d>;

} // namespace kr
