/*
 * Lets the geometry kernel work on Qt outlines by copying them into its polylines and copying the
 * results back. Points enter with z = 0, and only x and y return. The circle check needs just the
 * way in, while joining converts both lists in each direction.
 */
#include "cad2d/Polygons.h"

#include "geometry/IsCircle.h"
#include "geometry/JoinOpenVectors.h"

namespace {

std::vector<CPolyline> toPolylines(const QList<QPolygonF>& polygons)
{
    std::vector<CPolyline> polylines;
    for (const QPolygonF& polygon : polygons)
        polylines.push_back(PolylineFromPolygon(polygon));
    return polylines;
}

QList<QPolygonF> toPolygons(const std::vector<CPolyline>& polylines)
{
    QList<QPolygonF> polygons;
    for (const CPolyline& polyline : polylines)
        polygons.append(PolygonFromPolyline(polyline));
    return polygons;
}

} // namespace

CPolyline PolylineFromPolygon(const QPolygonF& polygon)
{
    CPolyline polyline;
    polyline.Reserve(static_cast<int>(polygon.size()));
    for (const QPointF& p : polygon)
        polyline.AddPoint(p.x(), p.y(), 0.0);
    return polyline;
}

QPolygonF PolygonFromPolyline(const CPolyline& polyline)
{
    // The detour through `CPolyline2d` is where z is dropped.
    return PolygonFromPolyline(CPolyline2d(polyline));
}

QPolygonF PolygonFromPolyline(const CPolyline2d& polyline)
{
    QPolygonF polygon;
    polygon.reserve(polyline.Size());
    for (const Point2d& p : polyline)
        polygon.append(QPointF(p.x, p.y));
    return polygon;
}

bool IsCircle(const QPolygonF& outline, double tolerance, Point2d& centre, double& radius)
{
    // The converted argument selects the kernel's overload, so this does not call itself.
    return IsCircle(PolylineFromPolygon(outline), tolerance, centre, radius);
}

void JoinOpenVectors(QList<QPolygonF>& open, QList<QPolygonF>& closed, double tolerance)
{
    std::vector<CPolyline> openPolylines = toPolylines(open);
    std::vector<CPolyline> closedPolylines = toPolylines(closed);
    // The kernel works on copies, so both lists stay as they were if it throws. Afterwards each is
    // replaced as a whole.
    JoinOpenVectors(openPolylines, closedPolylines, tolerance);
    open = toPolygons(openPolylines);
    closed = toPolygons(closedPolylines);
}
