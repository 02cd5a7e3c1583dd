#pragma once

#include <cmath>

namespace kr {

/// Below this, a difference between two measures of a cutter or a surface piece is rounding.
inline constexpr double ShapeEpsilon = 1e-8;

inline bool NearlyEqual(double a, double b)
{
    return std::abs(a - b) < ShapeEpsilon;
}

} // namespace kr
