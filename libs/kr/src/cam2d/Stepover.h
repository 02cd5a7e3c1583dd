#pragma once

#include <cmath>

namespace cam {

/// Passes closer than the polygon library's grid, in millimetres, would never get anywhere.
inline constexpr double LeastStepover = 0.001;

/// False for a distance between rings, rows or hatch lines with which a clearing would never end.
inline bool IsUsableStepover(double stepover)
{
    return stepover >= LeastStepover && std::isfinite(stepover);
}

} // namespace cam
