/*
 * Does the exact and the tolerant geometry on the integer lattice. Differences are taken in
 * integers and only then turned into doubles, which keeps the tests precise far from the origin.
 */
#include "region_builder/ScaledPoint.h"

#include "geometry/Bezier.h"

#include <algorithm>
#include <cmath>

namespace select_areas {

ScaledBounds ScaledBounds::of(const ScaledPoint& a, const ScaledPoint& b)
{
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

void ScaledBounds::include(const ScaledBounds& other)
{
    min = of(min, other.min).min;
    max = of(max, other.max).max;
}

bool ScaledBounds::overlaps(const ScaledBounds& other, std::int64_t distance) const
{
    // The gap on an axis is negative where the boxes overlap. For 0 to 4 and 6 to 9 it is 6 - 4 =
    // 2.
    return std::max(min.x, other.min.x) - std::min(max.x, other.max.x) <= distance &&
           std::max(min.y, other.min.y) - std::min(max.y, other.max.y) <= distance;
}

ScaledPoint roundToLattice(const Point2d& p)
{
    constexpr auto limit = static_cast<double>(MaxCoordinate);
    // Phrased as a negation so that a NaN, for which each comparison is false, is refused too.
    if (!(std::abs(p.x) <= limit && std::abs(p.y) <= limit))
        throw GeometryError("Coordinate exceeds safe integer scaling range.");
    return {std::llround(p.x), std::llround(p.y)};
}

std::int64_t floorDivide(std::int64_t value, std::int64_t divisor)
{
    // Integer division cuts towards zero: -7 / 2 gives -3 with remainder -1, and the correction
    // makes it -4.
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

bool pointNearSegment(const ScaledPoint& p, const ScaledPoint& a, const ScaledPoint& b, std::int64_t distance)
{
    // Rounding in the projection would miss points that lie exactly on the segment.
    if ((p - a).Cross(b - a) == 0.0 && ScaledBounds::of(a, b).contains(p, 0))
        return true;
    const auto reach = static_cast<double>(std::max<std::int64_t>(distance, 0));
    return SegmentDistanceSquared({}, b - a, p - a) <= reach * reach;
}

double signedArea(const Ring& ring)
{
    double twice = 0.0;
    // Sums triangles that fan out from the first point, so fewer than three points give 0.
    for (std::size_t i = 2; i < ring.size(); ++i)
        twice += (ring[i - 1] - ring[0]).Cross(ring[i] - ring[0]);
    return twice / 2.0;
}

bool pointInOutline(const Ring& outline, const ScaledPoint& p, std::int64_t distance)
{
    if (outline.empty())
        return false;
    bool inside = false;
    ScaledPoint previous = outline.back();
    for (const ScaledPoint& point : outline) {
        if (pointNearSegment(p, previous, point, distance))
            return true;
        // Counting only one end of an edge as above p means that an outline passing through a
        // vertex level with p crosses once. It also keeps edge.y from being 0 below.
        if ((previous.y > p.y) != (point.y > p.y)) {
            const Point2d from = previous - p;
            const Point2d edge = point - previous;
            if (from.x - from.y * edge.x / edge.y >= -static_cast<double>(distance))
                inside = !inside;
        }
        previous = point;
    }
    return inside;
}

} // namespace select_areas
