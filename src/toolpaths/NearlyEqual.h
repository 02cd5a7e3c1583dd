#pragma once

// How toolpaths and tools decide whether a number has changed. A value that went through an edit field comes back
// slightly rounded, and that alone must not cause a recalculation.

#include <cmath>

inline bool nearlyEqual(double a, double b)
{
    constexpr double leastDifference = 0.0005;
    return std::abs(a - b) < leastDifference;
}

/// Stores `value` unless the setting is nearly equal to it already.
inline void assignIfChanged(double& setting, double value)
{
    if (!nearlyEqual(setting, value))
        setting = value;
}

/// The much stricter test of the kinds whose settings are replaced as one record.
inline bool equalButForRounding(double a, double b)
{
    constexpr double leastDifference = 1e-8;
    return std::abs(a - b) < leastDifference;
}
