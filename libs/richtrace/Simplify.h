#pragma once

// The stages of `SimplifyPolygon`. A run from a to b goes forward through the polygon, round its end if need be.

#include "richtrace/Trace.h"

#include <optional>
#include <vector>

namespace RichTrace {

/// The points of a polygon that survive simplification, as indices in polygon order.
using VertexList = std::vector<int>;

/// The squared distance from p to the segment from a to b.
double SegmentDistanceSq(const Point2d& p, const Point2d& a, const Point2d& b);

/// How badly the chord from point a to point b stands for the run between them: a root mean square distance.
double SegmentPenalty(const Polygon& polygon, int a, int b);
double TotalPenalty(const Polygon& polygon, const VertexList& vertices);

/// Moves every point towards the middle of its neighbours by a factor from 0 to 1.
void SmoothPass(Polygon& polygon, double factor);

/// Douglas-Peucker reduction. Empty for fewer than 3 points.
VertexList SelectVertices(const Polygon& polygon, double tolerance);

/// Turns the short chamfer that smoothing leaves between two long perpendicular edges back into a corner.
void SquareCorners(Polygon& polygon, VertexList& vertices);

/// The least-squares slope of a run, 10000 for a vertical one; nothing for a run too short to fit.
std::optional<double> FitLine(const Polygon& polygon, int a, int b);

/// Moves each vertex to where the lines fitted to its two edges meet, when that is within half a pixel.
void RefineVertices(Polygon& polygon, const VertexList& vertices);

} // namespace RichTrace
