#pragma once

// Quadratic and cubic Bezier curves under one set of names, so that the builder treats both alike.

#include "geometry/Bezier.h"

#include <array>
#include <utility>

namespace select_areas {

using QuadBezier = std::array<Point2d, 3>;

/// The parts of the curve before and after the parameter.
inline std::pair<QuadBezier, QuadBezier> splitCurve(const QuadBezier& curve, double t)
{
    const Point2d leaving = curve[0] + (curve[1] - curve[0]) * t;
    const Point2d arriving = curve[1] + (curve[2] - curve[1]) * t;
    const Point2d point = leaving + (arriving - leaving) * t;
    return {{curve[0], leaving, point}, {point, arriving, curve[2]}};
}

inline std::pair<CubicBezier, CubicBezier> splitCurve(const CubicBezier& curve, double t)
{
    return BezierSplit(curve, t);
}

} // namespace select_areas
