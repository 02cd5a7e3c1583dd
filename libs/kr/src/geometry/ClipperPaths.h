#pragma once

/// Conversions between polylines in millimetres and Clipper's integer paths.
///
/// Paths carry no height: what is read back in 3-D has z = 0. Outer contours run counter-clockwise, holes
/// clockwise. Every conversion to units throws kr::Exception for a value that is not finite or lies beyond
/// MaxCoordinate, so that a broken outline is never mistaken for an empty one.

#include "geometry/CPolyline.h"
#include "geometry/CPolyline2d.h"

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <vector>

namespace kr {

inline constexpr double UnitsPerMm = 1000.0;
inline constexpr double SquareUnitsPerSquareMm = UnitsPerMm * UnitsPerMm;
/// The largest coordinate or offset, in millimetres, that the polygon functions take.
inline constexpr double MaxCoordinate = 1e9;

/// How a coordinate gets onto the 0.001 mm grid.
enum class Rounding { TowardZero, Nearest };

/// True when the value is a number no farther from zero than MaxCoordinate.
inline bool IsInRange(double mm)
{
    return std::abs(mm) <= MaxCoordinate;
}
/// Throws kr::Exception unless IsInRange.
void RequireInRange(double mm);

ClipperLib::cInt ToUnits(double mm, Rounding rounding = Rounding::TowardZero);
ClipperLib::IntPoint ToIntPoint(const Point2d& p, Rounding rounding = Rounding::TowardZero);

inline Point2d FromIntPoint(const ClipperLib::IntPoint& p)
{
    return {double(p.X) / UnitsPerMm, double(p.Y) / UnitsPerMm};
}

/// The points in their own order, whichever way they turn.
ClipperLib::Path ToUnorientedPath(const CPolyline2d& polyline, Rounding rounding = Rounding::TowardZero);
/// Reverses the path unless it already turns as an outer contour, or as a hole, does.
void OrientPath(ClipperLib::Path& path, bool hole);

/// The polyline as an outer contour.
ClipperLib::Path ToClipperPath(const CPolyline2d& polyline, Rounding rounding = Rounding::TowardZero);
ClipperLib::Path ToClipperPath(const CPolyline& polyline, Rounding rounding = Rounding::TowardZero);
/// Appends the polyline to `paths` as an outer contour or a hole. Always true.
bool ToClipperPath(ClipperLib::Paths& paths, const CPolyline2d& polyline, bool hole,
                   Rounding rounding = Rounding::TowardZero);
bool ToClipperPath(ClipperLib::Paths& paths, const CPolyline& polyline, bool hole,
                   Rounding rounding = Rounding::TowardZero);
/// A set with the polyline as its one outer contour.
ClipperLib::Paths ToClipperPaths(const CPolyline2d& polyline);
ClipperLib::Paths ToClipperPaths(const CPolyline& polyline);
/// A set with every polyline as an outer contour.
ClipperLib::Paths ToClipperPaths(const std::vector<CPolyline2d>& polylines, Rounding rounding = Rounding::TowardZero);

/// The path in millimetres. With `close`, a path of more than 2 points repeats its first.
CPolyline2d FromClipperPath(const ClipperLib::Path& path, bool close = true);
/// The closed path in millimetres, and whether it is a hole.
CPolyline2d FromClipperPath(const ClipperLib::Path& path, bool* hole);
std::vector<CPolyline2d> FromClipperPaths(const ClipperLib::Paths& paths, bool close = true);

/// Reads path `index` back as a closed polyline. False, with nothing written, when there is no such path.
bool GetContour(const ClipperLib::Paths& paths, int index, CPolyline2d& contour);
bool GetContour(const ClipperLib::Paths& paths, int index, CPolyline2d& contour, bool& hole);
bool GetContour(const ClipperLib::Paths& paths, int index, CPolyline& contour, bool& hole);

/// The box of a path or a set, in millimetres.
Bounds2d PathBounds(const ClipperLib::Path& path);
Bounds2d PathsBounds(const ClipperLib::Paths& paths);
/// The sum of the signed areas, in square units: holes subtract.
double PathsArea(const ClipperLib::Paths& paths);

} // namespace kr
