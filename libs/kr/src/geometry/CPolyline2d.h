#pragma once

#include "geometry/BasicPolyline.h"
#include "geometry/Bounds.h"
#include "geometry/Bounds2d.h"

#include <vector>

class CPolyline;

/// An ordered list of points in the plane: the outline that passes between the design and the strategies.
class CPolyline2d : public kr::BasicPolyline<CPolyline2d, Point2d> {
public:
    using BasicPolyline::BasicPolyline;
    CPolyline2d() = default;
    /// The points without their height.
    explicit CPolyline2d(const CPolyline& polyline);

    std::vector<Pointf> ToPointfList() const;
    Bounds2d GetBounds() const;
    kr::Bounds GetBounds3d() const;

    using BasicPolyline::AddPoint;
    using BasicPolyline::Append;
    void AddPoint(double x, double y) { points.emplace_back(x, y); }
    CPolyline2d& Append(double x, double y) { return Append(Point2d(x, y)); }

    /// The index of the point at a fraction of the length: an end of its segment when that is closer than `snap`,
    /// else a newly inserted point. -1 for a fraction outside 0 to 1 or fewer than 2 points.
    int InsertAtFraction(double t, double snap);
    /// Keeps the points before `index`. Throws kr::Exception when there is no such point.
    void Trim(int index);
    /// Adds points so that no segment is longer than `maxLength`. With `closed` the way back to the first point
    /// is filled too; without it the last point is left out of the result.
    void Subdivide(double maxLength, bool closed);

    /// The area of the ring: never negative, or positive for counter-clockwise.
    double Area() const;
    double SignedArea() const;
    /// The index of the first nearest point; 0 when empty.
    int ClosestVertex(const Point2d& p) const { return ClosestVertexXY(p); }
    int ClosestVertex(const Point& p) const { return ClosestVertexXY(p.XY()); }
    /// The nearest point on the segments; the origin for fewer than 2 points.
    Point2d ClosestPoint(const Point2d& p) const;
    /// Finds the nearest place and returns its fraction of the length; -1 when empty.
    double Project(const Point2d& p, Point2d& nearest, double& distance) const;
    /// The point at a fraction, clamped to 0 to 1, of the length; the origin when empty.
    Point2d PointAtFraction(double t) const;
    bool IsNear(const Point2d& p, double tolerance) const;
    /// The greatest distance from a point of this polyline to `other`; -1 when either is empty.
    double MaxDistance(const CPolyline2d& other) const;

    /// Removes the points within `tolerance` of the simplified line and returns their number.
    /// What is shorter than the tolerance as a whole shrinks to its first point.
    int Simplify(double tolerance);
};

/// Lets kr::fnv_hash::Add take the polyline: its point count, then its points.
void AddToHash(kr::fnv_hash& hash, const CPolyline2d& polyline);
