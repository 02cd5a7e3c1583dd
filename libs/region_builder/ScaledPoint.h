#pragma once

// The integer lattice on which the region builder works, and the tests that its stages share.

#include "geometry/GridCell.h"
#include "geometry/Point2d.h"

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace select_areas {

/// No coordinate is larger, so that the difference of two, with a tolerance added, fits 64 bits.
inline constexpr std::int64_t MaxCoordinate = std::int64_t{1} << 61;

/// Thrown for a coordinate that has no place on the lattice.
class GeometryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A user coordinate times the scale, rounded. Ordered by x, then y.
struct ScaledPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;

    auto operator<=>(const ScaledPoint&) const = default;

    /// The difference is exact before it becomes a double.
    Point2d operator-(const ScaledPoint& other) const { return {double(x - other.x), double(y - other.y)}; }
    Point2d toPoint() const { return {double(x), double(y)}; }

    struct Hash {
        std::size_t operator()(const ScaledPoint& p) const noexcept { return kr::GridCell::Hash{}({p.x, p.y}); }
    };
};

/// The ends of an edge whatever its direction, the smaller first.
struct EdgeKey {
    ScaledPoint lo;
    ScaledPoint hi;

    EdgeKey(const ScaledPoint& a, const ScaledPoint& b) : lo(a < b ? a : b), hi(a < b ? b : a) {}
    auto operator<=>(const EdgeKey&) const = default;

    struct Hash {
        std::size_t operator()(const EdgeKey& key) const noexcept
        {
            return ScaledPoint::Hash{}(key.lo) * 31 + ScaledPoint::Hash{}(key.hi);
        }
    };
};

/// A box that includes its border.
struct ScaledBounds {
    ScaledPoint min;
    ScaledPoint max;

    static ScaledBounds of(const ScaledPoint& a, const ScaledPoint& b);
    void include(const ScaledBounds& other);
    /// Whether the gap to the other box is at most `distance` on both axes.
    bool overlaps(const ScaledBounds& other, std::int64_t distance) const;
    bool contains(const ScaledPoint& p, std::int64_t distance) const { return overlaps({p, p}, distance); }
};

/// A closed boundary; the edge from the last point back to the first is implied.
using Ring = std::vector<ScaledPoint>;

/// The nearest lattice point, halves away from zero. Throws GeometryError when there is none.
ScaledPoint roundToLattice(const Point2d& p);

/// Division that rounds towards minus infinity; the divisor is positive.
std::int64_t floorDivide(std::int64_t value, std::int64_t divisor);

/// Whether p lies within the distance of the segment from a to b.
bool pointNearSegment(const ScaledPoint& p, const ScaledPoint& a, const ScaledPoint& b, std::int64_t distance);

/// Positive for a counter-clockwise ring.
double signedArea(const Ring& ring);

/// Whether p lies inside the ring by the even-odd rule, or within the distance of it.
bool pointInOutline(const Ring& outline, const ScaledPoint& p, std::int64_t distance);

} // namespace select_areas
