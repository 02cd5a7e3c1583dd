#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace cam {

/// The number of passes that cut `depth`, or nothing for a stepdown with which the cut would never end.
inline std::optional<int> PassCount(double depth, double stepdown)
{
    constexpr double MostPasses = 1e6;
    const double passes = std::ceil(depth / stepdown);
    if (!(stepdown > 0.0 && passes <= MostPasses))
        return std::nullopt;
    return static_cast<int>(std::max(0.0, passes));
}

} // namespace cam
