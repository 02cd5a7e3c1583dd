#pragma once

#include "geometry/Point.h"

#include <array>

/// A coordinate frame: an origin and a 3 x 3 matrix of axes.
struct Frame3d {
    Point origin;
    std::array<double, 9> axes{1, 0, 0, 0, 1, 0, 0, 0, 1};
};
