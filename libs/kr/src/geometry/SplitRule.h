#pragma once

/// The simplification that all kinds of polyline share: a range is split at its farthest point until every
/// point lies within the tolerance of its range's chord. Private to the geometry kernel.

#include "geometry/PolylineMath.h"

#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

namespace kr::detail {

/// The points `first` to `last`, both of which stay.
struct Range {
    std::size_t first;
    std::size_t last;
};

/// One flag for each point.
using Marks = std::vector<char>;

/// The earliest of the inner points that are farthest from the chord, if they lie beyond the tolerance.
template <class P>
std::optional<std::size_t> splitPoint(const std::vector<P>& points, Range range, double tolerance)
{
    using Wide = std::conditional_t<std::is_same_v<P, Pointf>, Point, P>;
    const Wide a = points[range.first];
    const Wide b = points[range.last];
    const bool isLoop = a == b;

    std::optional<std::size_t> farthest;
    double greatest = std::max(tolerance, 0.0);
    for (std::size_t i = range.first + 1; i < range.last; ++i) {
        const Wide p = points[i];
        const double distance = isLoop ? points[i].Distance(points[range.first]) : p.Distance(footOnSegment(a, b, p));
        if (distance > greatest) {
            greatest = distance;
            farthest = i;
        }
    }
    return farthest;
}

/// Marks the points of the ranges that can go. `proceed` hears how many segments the last step settled and may
/// stop the work, which then gives no marks.
template <class P, class Proceed>
std::optional<Marks> markRemovable(const std::vector<P>& points, std::vector<Range> ranges, double tolerance,
                                   Proceed proceed)
{
    Marks marks(points.size(), false);
    while (!ranges.empty()) {
        const Range range = ranges.back();
        ranges.pop_back();
        if (range.last <= range.first + 1)
            continue;

        const auto split = splitPoint(points, range, tolerance);
        if (split) {
            ranges.push_back({range.first, *split});
            ranges.push_back({*split, range.last});
        } else {
            std::fill(&marks[range.first + 1], &marks[range.last], true);
        }
        if (!proceed(split ? 0 : range.last - range.first))
            return std::nullopt;
    }
    return marks;
}

/// Returns the number of points removed.
template <class P>
int removeMarked(std::vector<P>& points, const Marks& marks)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (!marks[i])
            points[kept++] = points[i];
    }
    points.resize(kept);
    return static_cast<int>(marks.size() - kept);
}

/// Simplifies a whole list and returns the number of points removed.
template <class P>
int simplify(std::vector<P>& points, double tolerance)
{
    if (points.size() < 3)
        return 0;
    const auto always = [](std::size_t) { return true; };
    return removeMarked(points, *markRemovable(points, {{0, points.size() - 1}}, tolerance, always));
}

} // namespace kr::detail
