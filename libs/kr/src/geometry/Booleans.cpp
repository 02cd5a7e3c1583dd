/*
 * Runs area operations on integer paths through Clipper and builds contour clean-up on top of
 * them. The four binary operations share combine, and the yes-or-no questions ask whether the
 * result of such an operation is empty. Clean-up first breaks a contour into simple pieces, then
 * selects or unites them. Open polylines take a separate route through a PolyTree.
 */
#include "geometry/Booleans.h"

#include "geometry/SplitRule.h"

#include <algorithm>

using ClipperLib::Path;
using ClipperLib::Paths;

namespace kr {

namespace {

/// Just over the diagonal of a grid square: neighbouring grid points count as one vertex.
constexpr double CleaningDistance = 1.415;

Paths combine(ClipperLib::ClipType operation, const Paths& subject, const Paths& clip, FillRule fill)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPaths(clip, ClipperLib::ptClip, true);
    Paths solution;
    clipper.Execute(operation, solution, fill, fill);
    return solution;
}

Paths simplePieces(const CPolyline& contour)
{
    // Cleaning can empty a path or make its edges cross, so the simplification has to come after
    // it.
    Paths pieces = ToClipperPaths(contour);
    ClipperLib::CleanPolygons(pieces, CleaningDistance);
    SimplifyPaths(pieces);
    return pieces;
}

double absoluteArea(const Path& path)
{
    // Clipper's area is signed by direction, and a hole would otherwise count as negative.
    return std::abs(ClipperLib::Area(path));
}

} // namespace

Paths Intersect(const Paths& a, const Paths& b, FillRule fill)
{
    return combine(ClipperLib::ctIntersection, a, b, fill);
}

Paths Union(const Paths& a, const Paths& b, FillRule fill)
{
    return combine(ClipperLib::ctUnion, a, b, fill);
}

Paths Subtract(const Paths& a, const Paths& b, FillRule fill)
{
    return combine(ClipperLib::ctDifference, a, b, fill);
}

Paths Xor(const Paths& a, const Paths& b, FillRule fill)
{
    return combine(ClipperLib::ctXor, a, b, fill);
}

Paths UnionAll(const Paths& paths, FillRule fill)
{
    return Union(paths, {}, fill);
}

void BuildPolyTree(const Paths& paths, ClipperLib::PolyTree& tree, FillRule fill)
{
    tree.Clear();
    ClipperLib::Clipper clipper;
    clipper.AddPaths(paths, ClipperLib::ptSubject, true);
    // Without clip paths, exclusive-or leaves the subject's filled area as it is, so this amounts
    // to a union.
    clipper.Execute(ClipperLib::ctXor, tree, fill, fill);
}

bool Overlaps(const Paths& a, const Paths& b, FillRule fill)
{
    // Sets that share just an edge or a corner enclose no common area and do not overlap.
    return !Intersect(a, b, fill).empty();
}

bool SameArea(const Paths& a, const Paths& b)
{
    return Xor(a, b).empty();
}

bool Contains(const Paths& a, const Paths& b)
{
    // The operands are swapped: nothing of b may remain outside a. An empty b is therefore
    // contained in everything.
    return Subtract(b, a).empty();
}

void SimplifyPaths(Paths& paths)
{
    Paths simple;
    ClipperLib::SimplifyPolygons(paths, simple, EvenOdd);
    paths = std::move(simple);
}

Paths ToSimplifiedPaths(const CPolyline2d& polyline)
{
    Paths paths = ToClipperPaths(polyline);
    SimplifyPaths(paths);
    return paths;
}

Path ThinPath(const Path& path, double epsilon)
{
    if (path.size() <= 3)
        return path;
    std::vector<Point2d> ring;
    for (const auto& p : path)
        ring.emplace_back(double(p.X), double(p.Y));
    // Repeating the first vertex lets the closing edge be thinned like the others. The pop_back
    // below relies on that repeat still being the last point.
    ring.push_back(ring.front());
    detail::simplify(ring, epsilon);
    ring.pop_back();
    // Fewer than three vertices enclose no area, so the path is then returned unthinned.
    if (ring.size() < 3)
        return path;

    Path thinned;
    for (const Point2d& p : ring)
        thinned.emplace_back(ClipperLib::cInt(p.x), ClipperLib::cInt(p.y));
    return thinned;
}

Paths CleanContour(const CPolyline& contour, double minArea)
{
    Paths pieces = simplePieces(contour);
    if (pieces.size() <= 1)
        return pieces;
    // The area is converted from square units to square millimetres before the comparison; a piece
    // of exactly minArea stays.
    std::erase_if(pieces, [&](const Path& piece) { return absoluteArea(piece) / SquareUnitsPerSquareMm < minArea; });
    for (Path& piece : pieces)
        OrientPath(piece, false);
    // With all pieces turned the same way, a piece inside another raises the winding number from 1
    // to 2 instead of lowering it to 0, so the non-zero rule fills it rather than cutting a hole.
    return UnionAll(pieces, NonZero);
}

Paths CleanContourKeepLargest(const CPolyline& contour)
{
    Paths pieces = simplePieces(contour);
    if (pieces.size() <= 1)
        return pieces;
    return {*std::ranges::max_element(pieces, {}, absoluteArea)};
}

std::vector<CPolyline2d> ClipPolylineToRegions(const Paths& regions, const CPolyline2d& polyline)
{
    ClipperLib::Clipper clipper;
    clipper.AddPath(ToClipperPath(polyline), ClipperLib::ptSubject, false);
    clipper.AddPaths(regions, ClipperLib::ptClip, true);
    // Clipper returns open paths through a PolyTree only; its overload for plain paths rejects
    // them.
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctIntersection, tree, EvenOdd, EvenOdd);
    Paths pieces;
    ClipperLib::OpenPathsFromPolyTree(tree, pieces);
    return FromClipperPaths(pieces, false);
}

} // namespace kr
