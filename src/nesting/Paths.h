#pragma once

// The integer paths that the nesting engine works on, at 0.001 mm to the unit, and the measures that it takes of them.

#include "geometry/ClipperPaths.h"

#include <algorithm>
#include <limits>

namespace micronest {

using Point64 = ClipperLib::IntPoint;
using Path64 = ClipperLib::Path;
using Paths64 = ClipperLib::Paths;

/// Farther than rounding can move a point off its edge, in units.
inline constexpr double RoundingReach = 2.0;

/// A box that includes its border. It starts empty.
struct Box {
    ClipperLib::cInt left = std::numeric_limits<ClipperLib::cInt>::max();
    ClipperLib::cInt bottom = std::numeric_limits<ClipperLib::cInt>::max();
    ClipperLib::cInt right = std::numeric_limits<ClipperLib::cInt>::min();
    ClipperLib::cInt top = std::numeric_limits<ClipperLib::cInt>::min();

    Box() = default;
    explicit Box(const Path64& path) { include(path); }
    explicit Box(const Paths64& paths);

    void include(const Point64& p)
    {
        left = std::min(left, p.X);
        bottom = std::min(bottom, p.Y);
        right = std::max(right, p.X);
        top = std::max(top, p.Y);
    }
    void include(const Path64& path);

    double width() const { return double(right) - double(left); }
    double height() const { return double(top) - double(bottom); }
    bool contains(const Point64& p) const { return left <= p.X && p.X <= right && bottom <= p.Y && p.Y <= top; }
    bool meets(const Box& other) const
    {
        return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
    }
};

inline Point2d vectorBetween(const Point64& from, const Point64& to)
{
    return {double(to.X - from.X), double(to.Y - from.Y)};
}

/// The counter-clockwise angle, in radians, that a rotation index stands for.
double rotationAngle(int rotation, int rotations);

Path64 rotatePath(const Path64& path, double angle);
Path64 negatePath(Path64 path);
Path64 translatePath(Path64 path, const Point64& offset);
Paths64 translatePaths(Paths64 paths, const Point64& offset);
/// Rotated about the origin, then moved to `position`.
Path64 transformPath(const Path64& path, int rotation, int rotations, const Point64& position);

bool strictlyInside(const Point64& p, const Path64& path);
bool insideOrOn(const Point64& p, const Path64& path);

/// Whether the result of a boolean operation covers more than one square unit.
bool hasArea(const Paths64& paths);
bool overlaps(const Path64& a, const Path64& b);

/// Counter-clockwise, without points along its edges.
Path64 convexHull(Path64 points);
/// The contours that are not holes.
Paths64 outerPaths(Paths64 paths);
/// One path around a whole region: its outer contour, or the convex hull of several. Empty for an empty region.
Path64 enclosingPath(const Paths64& region);

} // namespace micronest
