#pragma once

/// Crossings of, and distances to, single lines and segments.

#include "geometry/Point.h"

/// Where the endless lines p1-p2 and p3-p4 cross, with the parameter on each (0 to 1 between its two points).
/// False, with nothing written, for parallel lines or a line without direction.
bool IntersectSegments2d(const Point2d& p1, const Point2d& p2, const Point2d& p3, const Point2d& p4, Point2d& point,
                         double* mua = nullptr, double* mub = nullptr);

/// The point of the line p0-p1 that is nearest to the z axis in plan. False for a vertical line.
bool LineNearestToZAxis(const Point& p0, const Point& p1, Point& nearest, double& t);

/// Whether the segment s0-s1 meets the triangle, with a slack of 1e-4 on every parameter.
/// `hit` is written as soon as the segment meets the triangle's plane.
bool IntersectSegmentTriangle(const Point& a, const Point& b, const Point& c, const Point& s0, const Point& s1,
                              Point& hit);

/// The distance from `p` to the segment a-b. Not a number when the segment has no length.
double PointSegmentDistance2d(const Point2d& a, const Point2d& b, const Point2d& p, Point2d* nearest = nullptr,
                              double* t = nullptr);
double PointSegmentDistance3d(const Point& a, const Point& b, const Point& p, Point* nearest = nullptr,
                              double* t = nullptr);
