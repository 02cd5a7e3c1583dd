#pragma once

// Elements to edit, and measures of what an edit made of them.

#include "elements/CircleGeometry.h"
#include "elements/NewElements.h"
#include "elements/PathGeometry.h"
#include "elements/RectangleGeometry.h"

#include <algorithm>
#include <random>
#include <vector>

namespace vectors {

inline DocElementExPtr element(const ElementGeometryPtr& geometry)
{
    return makeElement(newUuid(), geometry);
}

/// Closed when it ends on its first point.
inline DocElementExPtr polyline(const CPolyline2d& points)
{
    return element(PathGeometry::fromPolyline(points));
}

/// From its lower left corner.
inline DocElementExPtr rectangle(double x, double y, double width, double height)
{
    return element(RectangleGeometry::fromCorners({x, y}, {x + width, y + height}));
}

inline DocElementExPtr circle(const Point2d& centre, double radius)
{
    return element(CircleGeometry::create(centre, radius));
}

/// Each segment as an open path of its own, in a seeded random order and direction.
inline ElementList shuffledSegments(const CPolyline2d& points)
{
    std::mt19937 random(1);
    ElementList segments;
    for (int i = 1; i < points.Size(); ++i) {
        CPolyline2d segment{points[i - 1], points[i]};
        if (random() % 2 == 0)
            segment.Reverse();
        segments.append(polyline(segment));
    }
    std::shuffle(segments.begin(), segments.end(), random);
    return segments;
}

/// The first outline.
inline CPolyline2d flattened(const ElementGeometryPtr& geometry)
{
    bool closed = false;
    return geometry->polyline(0, closed);
}

inline double area(const ElementGeometryPtr& geometry)
{
    return flattened(geometry).Area();
}

inline double length(const ElementGeometryPtr& geometry)
{
    return flattened(geometry).Length();
}

} // namespace vectors
