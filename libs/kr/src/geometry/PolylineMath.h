#pragma once

/// The arithmetic that the kinds of polyline share. Private to the geometry kernel.

#include "geometry/Point.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace kr::detail {

/// The polylines' distance queries take a shorter segment as this long (squared, in mm).
inline constexpr double ShortestSegmentSquared = 1e-5;

/// The point of the segment a-b nearest to `p`. A segment of no length gives `a`.
template <class P>
P footOnSegment(const P& a, const P& b, const P& p, double leastLengthSquared = std::numeric_limits<double>::min())
{
    const P direction = b - a;
    const double t = (p - a).Dot(direction) / std::max(direction.LengthSquared(), leastLengthSquared);
    return a + direction * std::clamp(t, 0.0, 1.0);
}

/// The index of the first point with the least `distance`; 0 when there are none.
template <class P, class Distance>
int indexOfNearest(const std::vector<P>& points, Distance distance)
{
    return static_cast<int>(std::ranges::min_element(points, {}, distance) - points.begin());
}

/// The area in plan of the ring, positive when it runs counter-clockwise.
template <class P>
double signedArea(const std::vector<P>& ring)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const P& next = ring[(i + 1) % ring.size()];
        sum += (next.y - ring[i].y) * (ring[i].x + next.x);
    }
    return sum / 2.0;
}

/// Computed in the precision of the points.
template <class P>
int windingNumber(const std::vector<P>& ring, const P& p)
{
    if (ring.size() < 3)
        return 0;
    int winding = 0;
    const P* from = &ring.back();
    for (const P& to : ring) {
        const auto isLeft = (to.x - from->x) * (p.y - from->y) - (p.x - from->x) * (to.y - from->y);
        if (from->y <= p.y && p.y < to.y && isLeft > 0)
            ++winding;
        else if (to.y <= p.y && p.y < from->y && isLeft < 0)
            --winding;
        from = &to;
    }
    return winding;
}

/// A place on a polyline: the segment that ends at point `end`, and the share of that segment.
struct Place {
    int end = -1;
    double share = 0.0;

    bool found() const { return end > 0; }

    template <class Polyline>
    auto on(const Polyline& polyline) const
    {
        return polyline[end - 1] + (polyline[end] - polyline[end - 1]) * share;
    }
};

/// The place `length` along the polyline in plan. A vertex belongs to the segment after it, so the polyline's own
/// end is not found.
template <class Polyline>
Place placeAtLength(const Polyline& polyline, double length)
{
    double walked = 0.0;
    for (int i = 1; i < polyline.Size(); ++i) {
        const double segment = polyline[i - 1].XY().Distance(polyline[i].XY());
        if (segment > length - walked)
            return {i, (length - walked) / segment};
        walked += segment;
    }
    return {};
}

} // namespace kr::detail
