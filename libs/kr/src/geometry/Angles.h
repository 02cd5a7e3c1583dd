/*
 * Converts angles between degrees and radians, in constant expressions as well.
 */
#pragma once

#include <numbers>

namespace kr {

constexpr double DegreesToRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

constexpr double RadiansToDegrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

} // namespace kr
