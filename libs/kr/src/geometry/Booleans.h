#pragma once

/// Boolean operations and clean-up on sets of closed integer paths. Results have counter-clockwise outer
/// contours and clockwise holes; input without area gives an empty set.

#include "geometry/ClipperPaths.h"

#include <vector>

namespace kr {

using FillRule = ClipperLib::PolyFillType;
inline constexpr FillRule EvenOdd = ClipperLib::pftEvenOdd;
inline constexpr FillRule NonZero = ClipperLib::pftNonZero;

ClipperLib::Paths Intersect(const ClipperLib::Paths& a, const ClipperLib::Paths& b, FillRule fill = EvenOdd);
ClipperLib::Paths Union(const ClipperLib::Paths& a, const ClipperLib::Paths& b, FillRule fill = EvenOdd);
/// `a` minus `b`.
ClipperLib::Paths Subtract(const ClipperLib::Paths& a, const ClipperLib::Paths& b, FillRule fill = EvenOdd);
ClipperLib::Paths Xor(const ClipperLib::Paths& a, const ClipperLib::Paths& b, FillRule fill = EvenOdd);

/// The area that one set fills, as contours that do not cross.
ClipperLib::Paths UnionAll(const ClipperLib::Paths& paths, FillRule fill);
/// The same with its nesting: the children of `tree` are outer contours, theirs holes, and so on.
void BuildPolyTree(const ClipperLib::Paths& paths, ClipperLib::PolyTree& tree, FillRule fill = EvenOdd);

bool Overlaps(const ClipperLib::Paths& a, const ClipperLib::Paths& b, FillRule fill = EvenOdd);
bool SameArea(const ClipperLib::Paths& a, const ClipperLib::Paths& b);
/// Whether `a` covers `b`.
bool Contains(const ClipperLib::Paths& a, const ClipperLib::Paths& b);

/// Replaces the set by its strictly simple even-odd union.
void SimplifyPaths(ClipperLib::Paths& paths);
ClipperLib::Paths ToSimplifiedPaths(const CPolyline2d& polyline);
/// The closed path without the vertices that lie within `epsilon` units of the thinned outline.
ClipperLib::Path ThinPath(const ClipperLib::Path& path, double epsilon);

/// Splits a contour into simple pieces and unites, as filled areas, those of at least `minArea` square
/// millimetres. A contour that is one piece stays whatever its area.
ClipperLib::Paths CleanContour(const CPolyline& contour, double minArea);
/// Splits a contour into simple pieces and keeps the largest.
ClipperLib::Paths CleanContourKeepLargest(const CPolyline& contour);

/// The pieces of an open polyline that lie inside the regions, in no particular order or direction.
std::vector<CPolyline2d> ClipPolylineToRegions(const ClipperLib::Paths& regions, const CPolyline2d& polyline);

} // namespace kr
