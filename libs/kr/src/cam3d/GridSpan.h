#pragma once

#include <algorithm>
#include <cmath>

namespace kr {

/// The columns, or the rows, from `first` to `last` of a grid.
struct GridSpan {
    /// The part of a span of whole numbers that lies in a grid of `count` lines. Empty for what is not a number.
    static GridSpan Within(double first, double last, int count)
    {
        if (!(first < count && last >= 0.0))
            return {};
        return {static_cast<int>(std::max(first, 0.0)), static_cast<int>(std::min(last, count - 1.0))};
    }

    int Size() const { return last - first + 1; }
    bool IsEmpty() const { return last < first; }

    int first = 0;
    int last = -1;
};

/// How far a coordinate lies outside an interval.
inline double DistanceToInterval(double value, double low, double high)
{
    return std::abs(value - std::min(std::max(value, low), high));
}

} // namespace kr
