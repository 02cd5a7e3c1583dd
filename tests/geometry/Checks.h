#pragma once

/// Comparisons that the geometry tests share.

#include "support/Shapes.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <random>

template <class Polyline>
bool samePoints(const Polyline& a, const Polyline& b)
{
    return a.Points() == b.Points();
}

/// A polyline of random points in the square from 0 to `extent`; on whole numbers with `onLattice`.
inline CPolyline2d scribble(std::mt19937& random, int points, double extent, bool onLattice = false)
{
    std::uniform_real_distribution<double> coordinate(0.0, extent);
    CPolyline2d polyline;
    while (polyline.Size() < points) {
        const Point2d p{coordinate(random), coordinate(random)};
        polyline.AddPoint(onLattice ? Point2d(std::round(p.x), std::round(p.y)) : p);
    }
    return polyline;
}
