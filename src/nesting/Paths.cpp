/*
 * Rotates, moves, compares and encloses integer paths, without keeping any state. Rotation rounds
 * to whole units, and the overlap test ignores areas up to NegligibleArea, so that bare contact
 * does not count.
 */
#include "nesting/Paths.h"

#include "geometry/Booleans.h"

#include <cmath>
#include <numbers>

namespace micronest {

namespace {

constexpr double NegligibleArea = 1.0;

/// The chain that turns left only, from the first point up to but without the last.
Path64 halfHull(const Path64& sorted)
{
    Path64 chain;
    for (const Point64& p : sorted) {
        // Removing the point at a cross product of zero too gets rid of repeated points and of
        // those along an edge.
        while (chain.size() >= 2 &&
               vectorBetween(chain[chain.size() - 2], chain.back()).Cross(vectorBetween(chain.back(), p)) <= 0.0)
            chain.pop_back();
        chain.push_back(p);
    }
    chain.pop_back();
    return chain;
}

} // namespace

Box::Box(const Paths64& paths)
{
    for (const Path64& path : paths)
        include(path);
}

void Box::include(const Path64& path)
{
    for (const Point64& p : path)
        include(p);
}

double rotationAngle(int rotation, int rotations)
{
    return rotation * 2.0 * std::numbers::pi / rotations;
}

Path64 rotatePath(const Path64& path, double angle)
{
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    Path64 rotated;
    rotated.reserve(path.size());
    for (const Point64& p : path) {
        const double x = double(p.X);
        const double y = double(p.Y);
        // Rounding shifts each coordinate by up to half a unit, so turn the original path once
        // rather than in steps, which would add up.
        rotated.emplace_back(std::llround(x * cosine - y * sine), std::llround(x * sine + y * cosine));
    }
    return rotated;
}

Path64 negatePath(Path64 path)
{
    for (Point64& p : path)
        p = {-p.X, -p.Y};
    return path;
}

Path64 translatePath(Path64 path, const Point64& offset)
{
    for (Point64& p : path)
        p = {p.X + offset.X, p.Y + offset.Y};
    return path;
}

Paths64 translatePaths(Paths64 paths, const Point64& offset)
{
    for (Path64& path : paths)
        path = translatePath(std::move(path), offset);
    return paths;
}

Path64 transformPath(const Path64& path, int rotation, int rotations, const Point64& position)
{
    // Rounds before moving, so the points equal those of the cache's rotated copy shifted by the
    // same position.
    return translatePath(rotatePath(path, rotationAngle(rotation, rotations)), position);
}

bool strictlyInside(const Point64& p, const Path64& path)
{
    // Clipper returns 1 inside, 0 outside and -1 on the edge.
    return ClipperLib::PointInPolygon(p, path) == 1;
}

bool insideOrOn(const Point64& p, const Path64& path)
{
    return ClipperLib::PointInPolygon(p, path) != 0;
}

bool hasArea(const Paths64& paths)
{
    return std::abs(kr::PathsArea(paths)) > NegligibleArea;
}

bool overlaps(const Path64& a, const Path64& b)
{
    // The boxes rule out distant pairs cheaply. Paths that merely touch pass that test and then
    // fail for lack of area.
    return Box(a).meets(Box(b)) && hasArea(kr::Intersect({a}, {b}, kr::NonZero));
}

Path64 convexHull(Path64 points)
{
    if (points.size() < 3)
        return points;
    // The sorted points give the lower chain and the reversed ones the upper. Each chain lacks its
    // last point, which starts the other. (0,0), (0,2), (1,0), (2,0), (2,2) give (0,0), (2,0) and
    // then (2,2), (0,2).
    std::ranges::sort(points, {}, [](const Point64& p) { return std::pair(p.X, p.Y); });
    Path64 hull = halfHull(points);
    std::ranges::reverse(points);
    const Path64 upper = halfHull(points);
    hull.insert(hull.end(), upper.begin(), upper.end());
    return hull;
}

Paths64 outerPaths(Paths64 paths)
{
    // Clipper orients holes the other way round, which makes their area negative.
    std::erase_if(paths, [](const Path64& path) { return ClipperLib::Area(path) < 0.0; });
    return paths;
}

Path64 enclosingPath(const Paths64& region)
{
    const Paths64 outers = outerPaths(region);
    if (outers.size() == 1)
        return outers.front();
    Path64 points;
    for (const Path64& outer : outers)
        points.insert(points.end(), outer.begin(), outer.end());
    return convexHull(std::move(points));
}

} // namespace micronest
