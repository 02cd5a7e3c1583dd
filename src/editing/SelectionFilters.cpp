/*
 * Narrows a list of elements by removing those that fail a test on their geometry. The filters
 * share one helper, which first rejects text and anything without exactly one outline, and then
 * asks the filter's own test. The tests can therefore read outline 0 without checking the count.
 */
#include "editing/SelectionFilters.h"

#include "cad2d/Polygons.h"
#include "elements/CircleGeometry.h"
#include "elements/PathGeometry.h"
#include "elements/TextGeometry.h"

#include <cmath>

namespace {

constexpr double CircleTolerance = 0.1;
/// A limit that went through a unit conversion may be off in its last bits.
constexpr double LimitSlack = 1e-9;

struct Outline {
    CPolyline2d points;
    bool closed = false;
};

Outline outlineOf(const ElementGeometryPtr& geometry)
{
    Outline outline;
    outline.points = geometry->polyline(0, outline.closed);
    return outline;
}

/// Those that have a single outline and pass the test.
template <class Test>
ElementList keep(ElementList candidates, const Test& test)
{
    candidates.removeIf([&](const DocElementExPtr& element) {
        const ElementGeometryPtr geometry = element->geometry();
        // The order matters: the test runs last, once the geometry is known to have a single
        // outline.
        return asTextGeometry(geometry) || geometry->polylineCount() != 1 || !test(geometry);
    });
    return candidates;
}

bool isRoundPath(const ElementGeometryPtr& geometry)
{
    const QRectF box = geometry->boundingRect();
    // Comparing the sides of the box rules out most shapes before the outline is flattened and
    // checked for roundness.
    if (!asPathGeometry(geometry) || std::abs(box.width() - box.height()) > CircleTolerance)
        return false;
    const Outline outline = outlineOf(geometry);
    Point2d centre;
    double radius = 0.0;
    return outline.closed && IsCircle(PolygonFromPolyline(outline.points), CircleTolerance, centre, radius);
}

} // namespace

ElementList findCircles(ElementList candidates, double minDiameter, double maxDiameter)
{
    const auto inRange = [&](double size) {
        // The slack widens both ends: a diameter of 6 still passes when the upper limit arrives as
        // 5.9999999999.
        return size >= minDiameter - LimitSlack && size <= maxDiameter + LimitSlack;
    };
    return keep(std::move(candidates), [&](const ElementGeometryPtr& geometry) {
        if (const CircleGeometry* circle = asCircleGeometry(geometry))
            return inRange(2.0 * circle->radius());
        const QRectF box = geometry->boundingRect();
        // Both sides of the box stand in for the diameter, so a path of 10 by 10.05 has to pass
        // the limits with 10 and with 10.05.
        return inRange(box.width()) && inRange(box.height()) && isRoundPath(geometry);
    });
}

ElementList findOpenVectors(ElementList candidates)
{
    return keep(std::move(candidates), [](const ElementGeometryPtr& geometry) { return !outlineOf(geometry).closed; });
}

ElementList findSmallRegions(ElementList candidates, double minCircumference, double minArea)
{
    return keep(std::move(candidates), [&](const ElementGeometryPtr& geometry) {
        const CPolyline2d points = outlineOf(geometry).points;
        // Failing one limit is enough: with limits of 10 and 4, a rectangle of 9 by 0.2 is found
        // for its area of 1.8, despite its long outline.
        return points.Length() < minCircumference || points.Area() < minArea;
    });
}
