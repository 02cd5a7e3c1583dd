/*
 * Carries outlines from millimetres to Clipper's integer grid and back. On the way in, each
 * coordinate is range-checked and scaled, and the finished path is then turned to suit its role as
 * outer contour or hole. On the way out, points are scaled back, the ring is closed by repeating
 * its first point, and the turning direction tells whether it was a hole. The 3-D overloads pass
 * through the flat polyline and so lose the height.
 */
#include "geometry/ClipperPaths.h"

#include "foundation/Exception.h"

using ClipperLib::Path;
using ClipperLib::Paths;

namespace kr {

// Not-a-number fails the comparison in IsInRange and therefore throws as well.
void RequireInRange(double mm)
{
    if (!IsInRange(mm))
        throw Exception("A coordinate is not a number or is out of range");
}

// For 1.2346 mm, or 1234.6 units, Nearest gives 1235 and TowardZero 1234; for the negative value
// they give -1235 and -1234. The range check must come first, because converting a double that
// does not fit the integer type is undefined.
ClipperLib::cInt ToUnits(double mm, Rounding rounding)
{
    RequireInRange(mm);
    const double units = mm * UnitsPerMm;
    return rounding == Rounding::Nearest ? std::llround(units) : static_cast<ClipperLib::cInt>(units);
}

ClipperLib::IntPoint ToIntPoint(const Point2d& p, Rounding rounding)
{
    return {ToUnits(p.x, rounding), ToUnits(p.y, rounding)};
}

Path ToUnorientedPath(const CPolyline2d& polyline, Rounding rounding)
{
    Path path;
    path.reserve(polyline.Points().size());
    for (const Point2d& p : polyline)
        path.push_back(ToIntPoint(p, rounding));
    return path;
}

// Clipper's Orientation is true for an outer contour, so equality with `hole` means the path turns
// the wrong way. A path without area counts as outer and is reversed only when a hole is wanted.
void OrientPath(Path& path, bool hole)
{
    if (ClipperLib::Orientation(path) == hole)
        ClipperLib::ReversePath(path);
}

Path ToClipperPath(const CPolyline2d& polyline, Rounding rounding)
{
    Path path = ToUnorientedPath(polyline, rounding);
    OrientPath(path, false);
    return path;
}

Path ToClipperPath(const CPolyline& polyline, Rounding rounding)
{
    return ToClipperPath(CPolyline2d(polyline), rounding);
}

bool ToClipperPath(Paths& paths, const CPolyline2d& polyline, bool hole, Rounding rounding)
{
    // The conversion ends before the path is added, so a coordinate that throws leaves `paths`
    // unchanged.
    paths.push_back(ToUnorientedPath(polyline, rounding));
    OrientPath(paths.back(), hole);
    return true;
}

bool ToClipperPath(Paths& paths, const CPolyline& polyline, bool hole, Rounding rounding)
{
    return ToClipperPath(paths, CPolyline2d(polyline), hole, rounding);
}

Paths ToClipperPaths(const CPolyline2d& polyline)
{
    return {ToClipperPath(polyline)};
}

Paths ToClipperPaths(const CPolyline& polyline)
{
    return {ToClipperPath(polyline)};
}

Paths ToClipperPaths(const std::vector<CPolyline2d>& polylines, Rounding rounding)
{
    Paths paths;
    for (const CPolyline2d& polyline : polylines)
        paths.push_back(ToClipperPath(polyline, rounding));
    return paths;
}

CPolyline2d FromClipperPath(const Path& path, bool close)
{
    CPolyline2d polyline;
    polyline.Points().reserve(path.size() + 1);
    for (const auto& p : path)
        polyline.AddPoint(FromIntPoint(p));
    // Clipper's paths close implicitly, whereas a polyline needs the first point again: a square
    // of 4 points comes back with 5.
    if (close && path.size() > 2)
        polyline.AddPoint(FromIntPoint(path.front()));
    return polyline;
}

// The pointer selects this overload. Passing a plain bool instead would choose the one above and
// be read as `close`.
CPolyline2d FromClipperPath(const Path& path, bool* hole)
{
    *hole = !ClipperLib::Orientation(path);
    return FromClipperPath(path);
}

std::vector<CPolyline2d> FromClipperPaths(const Paths& paths, bool close)
{
    std::vector<CPolyline2d> polylines;
    for (const Path& path : paths)
        polylines.push_back(FromClipperPath(path, close));
    return polylines;
}

bool GetContour(const Paths& paths, int index, CPolyline2d& contour)
{
    bool hole = false;
    return GetContour(paths, index, contour, hole);
}

bool GetContour(const Paths& paths, int index, CPolyline2d& contour, bool& hole)
{
    // std::ssize is signed, so the comparison with an int index stays a signed one.
    if (index < 0 || index >= std::ssize(paths))
        return false;
    contour = FromClipperPath(paths[index], &hole);
    return true;
}

bool GetContour(const Paths& paths, int index, CPolyline& contour, bool& hole)
{
    // Reading into a temporary keeps `contour` untouched when the index is out of range.
    CPolyline2d flat;
    if (!GetContour(paths, index, flat, hole))
        return false;
    contour = CPolyline(flat);
    return true;
}

Bounds2d PathBounds(const Path& path)
{
    Bounds2d box;
    for (const auto& p : path)
        box.Include(FromIntPoint(p));
    return box;
}

Bounds2d PathsBounds(const Paths& paths)
{
    Bounds2d box;
    for (const Path& path : paths)
        box.Include(PathBounds(path));
    return box;
}

// A 10 x 10 mm outer contour with a 2 x 2 mm hole gives 100,000,000 - 4,000,000 = 96,000,000;
// divided by SquareUnitsPerSquareMm that is 96 square mm.
double PathsArea(const Paths& paths)
{
    double area = 0.0;
    for (const Path& path : paths)
        area += ClipperLib::Area(path);
    return area;
}

} // namespace kr
