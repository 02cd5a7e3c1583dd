#pragma once

#include "geometry/Point.h"

#include <vector>

class CPolyline;
class CPolyline2d;

/// An axis-aligned box in the plane. It starts empty and grows as points are included.
/// Used as a filter or to clip, an empty box means "no limit".
struct Bounds2d {
    Point2d min;
    Point2d max;
    bool valid = false;

    Bounds2d() = default;
    /// The box between any two opposite corners.
    Bounds2d(const Point2d& a, const Point2d& b);

    Bounds2d& Include(const Point2d& p);
    Bounds2d& Include(double x, double y) { return Include(Point2d(x, y)); }
    Bounds2d& Include(const Bounds2d& other);

    bool IsValid() const { return valid; }
    Point2d Min() const { return min; }
    Point2d Max() const { return max; }
    Point2d Size() const { return max - min; }
    double Width() const { return max.x - min.x; }
    double Height() const { return max.y - min.y; }
    double Area() const { return Height() * Width(); }
    Point2d Center() const { return (min + max) / 2.0; }
    /// The box with its four sides moved outward; an empty box stays empty.
    Bounds2d Expanded(double distance) const;

    /// The border counts as inside, and an empty box contains every point.
    bool Contains(double x, double y) const { return !valid || (min.x <= x && x <= max.x && min.y <= y && y <= max.y); }
    /// True when both boxes are valid and overlap or touch.
    bool Overlaps(const Bounds2d& other) const;

    /// Replaces strokes by their pieces inside the box. Every piece keeps its stroke's direction and slope.
    void ClipPolylines(std::vector<CPolyline2d>& polylines) const;
    void ClipPolylines(std::vector<CPolyline>& polylines) const;

    /// Replaces each outline, taken as a filled area, by its intersection with the box.
    /// Throws kr::Exception for a coordinate that is not finite or out of range.
    void ClipRegions(std::vector<CPolyline2d>& outlines) const;

    /// The distinct points (0, 1 or 2) strictly between `a` and `b` where the segment meets the border.
    /// Of two, `first` is the one nearer to `b`.
    int EdgeCrossings(const Point2d& a, const Point2d& b, Point2d& first, Point2d& second) const;
    int EdgeCrossings(const Point& a, const Point& b, Point& first, Point& second) const;
};
