#pragma once

#include "geometry/BasicPolyline.h"
#include "geometry/Bounds.h"

#include <memory>
#include <vector>

class CPolyline2d;
namespace kr {
class progress;
}

/// An ordered list of points in space: a tool path, or a contour at a depth.
class CPolyline : public kr::BasicPolyline<CPolyline, Point> {
public:
    using BasicPolyline::BasicPolyline;
    CPolyline() = default;
    explicit CPolyline(const CPolyline2d& flat, double z = 0.0);
    explicit CPolyline(const std::vector<Pointf>& list);

    std::vector<Pointf> ToPointfList() const;
    kr::Bounds GetBounds() const;

    using BasicPolyline::AddPoint;
    using BasicPolyline::Append;
    void AddPoint(double x, double y, double z) { points.emplace_back(x, y, z); }
    /// Appends the point at z = 0.
    void AddPoint(const Point2d& p) { points.emplace_back(p); }
    CPolyline& Append(double x, double y, double z) { return Append(Point(x, y, z)); }

    /// Inserts a point at a fraction of the length in plan and returns its index, or -1. Between the ends the
    /// new point has z = 0, which tab placing relies on.
    int InsertAtFraction(double t);
    /// Keeps the points before `index`. Throws kr::Exception when there is no such point.
    void Trim(int index);
    /// Keeps the leading part up to a length in plan; z follows the slope.
    void TruncateToLength(double length) { *this = Truncated(length); }
    CPolyline Truncated(double length) const;
    void SetZ(double z);

    double LengthXY() const;
    /// The shortest distance in plan; -1 when empty. To a single point it is the distance in space.
    double DistanceXY(const Point& p) const;
    /// The greatest distance from a point of this polyline to `other`; -1 when either is empty. A positive
    /// `limit` is returned as soon as a point lies beyond it.
    double MaxDistanceXY(const CPolyline& other, double limit) const;
    double MaxDistance(const CPolyline& other, double limit) const;
    /// The index of the first nearest point in space; 0 when empty.
    int ClosestVertex(const Point& p) const;
    /// Finds the nearest place in plan (given with z = 0) and returns its fraction of the length; -1 when empty.
    double Project(const Point2d& p, Point& nearest, double& distance) const;

    /// Removes exact repeats, then the points within `tolerance` of the simplified line; returns the number of
    /// the latter. A cancelled call leaves a valid, less simplified polyline.
    int Simplify(double tolerance, const std::shared_ptr<kr::progress>& progress);
    int Simplify(double tolerance);
    /// Simplifies `chunkSize` points at a time (all when not positive). A cancelled call changes nothing.
    int SimplifyChunked(double tolerance, const std::shared_ptr<kr::progress>& progress, int chunkSize);
};
