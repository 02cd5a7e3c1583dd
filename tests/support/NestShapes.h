#pragma once

/// Parts to nest.

#include "support/Shapes.h"

namespace shapes {

inline CPolyline2d ell(double width, double height, double arm)
{
    return {{0, 0}, {width, 0}, {width, arm}, {arm, arm}, {arm, height}, {0, height}, {0, 0}};
}

/// Ten parts of up to 100 mm near the origin, convex and not. Each is an outer contour and then its holes.
inline std::vector<Outlines> nestParts()
{
    return {{disc({}, 45), disc({}, 32)},
            {ell(80, 60, 20)},
            {disc({}, 18)},
            {rectangle(0, 0, 70, 30)},
            {star({}, 40, 18)},
            {ellipse({}, 35, 20)},
            {{{0, 0}, {60, 0}, {20, 45}, {0, 0}}},
            letter(1, {}, 70),
            letter(2, {}, 80),
            letter(3, {}, 60)};
}

} // namespace shapes
