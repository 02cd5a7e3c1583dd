#pragma once

#include "geometry/Point2d.h"

#include <Qt>

#include <algorithm>
#include <cmath>

/// The circle that two clicks describe.
struct DrawnCircle {
    Point2d center;
    double radius = 0.0;
};

/// From its centre to its edge. With Shift held, it is the largest circle in the first corner of the box between them.
inline DrawnCircle circleFromPoints(const Point2d& first, const Point2d& second, Qt::KeyboardModifiers modifiers)
{
    const Point2d span = second - first;
    if (!modifiers.testFlag(Qt::ShiftModifier))
        return {first, span.Length()};
    const double radius = std::min(std::abs(span.x), std::abs(span.y)) / 2.0;
    return {first + Point2d(std::copysign(radius, span.x), std::copysign(radius, span.y)), radius};
}
