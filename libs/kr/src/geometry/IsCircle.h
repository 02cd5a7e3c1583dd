#pragma once

/// Recognises circles among outlines. All distances are taken in plan.

#include "geometry/CPolyline.h"

/// Whether the outline is a circle within `tolerance`. `centre` and `radius` have a meaning only when it is.
bool IsCircle(const CPolyline& outline, double tolerance, Point2d& centre, double& radius);

/// How far the vertices and the edge midpoints lie, on average, off the mean circle about `centre`.
double CircleDeviation(const CPolyline& points, const Point& centre);
double MeanDistance(const CPolyline& points, const Point& centre);
