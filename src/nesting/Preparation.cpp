#include "nesting/Preparation.h"

#include "geometry/Booleans.h"
#include "geometry/Offsets.h"

#include <cmath>

namespace micronest {

namespace {

Paths64 offsetInside(const Path64& outline, double distance)
{
    const Paths64 inside = kr::UnionAll({outline}, kr::NonZero);
    if (distance == 0.0)
        return inside;
    return kr::OffsetByUnits(inside.empty() ? Paths64{outline} : inside, distance * kr::UnitsPerMm,
                             {.join = ClipperLib::jtMiter});
}

} // namespace

Path64 toPath(const CPolyline2d& outline)
{
    return kr::ToClipperPath(outline, kr::Rounding::Nearest);
}

Point64 referencePoint(const Path64& outline)
{
    if (outline.empty())
        return {};
    Point2d sum;
    for (const Point64& p : outline)
        sum += Point2d(double(p.X), double(p.Y));
    const double count = double(outline.size());
    return {std::llround(sum.x / count), std::llround(sum.y / count)};
}

Path64 inflated(const Path64& outline, double distance)
{
    const Path64 around = enclosingPath(offsetInside(outline, distance));
    return around.empty() ? outline : around;
}

Path64 deflated(const Path64& outline, double distance)
{
    const Paths64 pieces = offsetInside(outline, -distance);
    // One path cannot leave out the island that a self-crossing outline may enclose.
    if (pieces.empty() || outerPaths(pieces).size() != pieces.size())
        return {};
    return *std::ranges::max_element(pieces, {}, [](const Path64& piece) { return ClipperLib::Area(piece); });
}

Path64 simplified(const Path64& path, double tolerance)
{
    return tolerance > 0.0 ? kr::ThinPath(path, tolerance * kr::UnitsPerMm) : path;
}

} // namespace micronest
