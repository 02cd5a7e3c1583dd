#pragma once

// Functions on one cubic Bezier curve from p0 to p3 with the control points p1 and p2.

#include "geometry/CPolyline2d.h"
#include "geometry/Point2d.h"

#include <array>
#include <utility>
#include <vector>

/// Start, first control point, second control point, end.
using CubicBezier = std::array<Point2d, 4>;

Point2d BezierPoint(Point2d p0, Point2d p1, Point2d p2, Point2d p3, double t);

/// The parts of the curve before and after the parameter.
std::pair<CubicBezier, CubicBezier> BezierSplit(const CubicBezier& curve, double t);

/// The curve point nearest to the target, and its parameter: the best of 16 samples, each refined by up to
/// `iterations` Newton steps.
Point2d BezierClosestPoint(Point2d p0, Point2d p1, Point2d p2, Point2d p3, Point2d target, double& t, int iterations);

/// Whether both control points lie within the tolerance of the chord.
bool BezierIsFlat(Point2d p0, Point2d p1, Point2d p2, Point2d p3, double tolerance);

/// The squared distance from p to the segment from a to b.
double SegmentDistanceSquared(Point2d a, Point2d b, Point2d p);

/// `count` points at equal parameter steps, both ends among them.
std::vector<Point2d> BezierSample(Point2d p0, Point2d p1, Point2d p2, Point2d p3, int count);

/// The points of `BezierSample` as a polyline.
CPolyline2d BezierPolyline(Point2d p0, Point2d p1, Point2d p2, Point2d p3, int count);
