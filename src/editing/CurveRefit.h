#pragma once

// Turns dense straight-segment outlines back into a few cubic curves. Tolerances are in millimetres.

#include "elements/ElementGeometry.h"

#include <vector>

/// Cubics within the tolerance of the polyline, closed when it ends on its first point.
/// A segment longer than 400 tolerances stays straight.
path fitPolylineToPath(CPolyline2d polyline, double tolerance);

/// The refitted outline with the same tabs; null unless the geometry is a PathGeometry.
ElementGeometryPtr refitPathGeometry(const ElementGeometryPtr& geometry, double tolerance);

/// Start, two control points and end of the cubic that stands for a straight segment.
std::vector<Point2d> straightCubicPoints(const Point2d& from, const Point2d& to);

/// The largest distance from the points of a's outline to b's; -1 unless both are paths with an outline.
double curveFitError(const ElementGeometryPtr& a, const ElementGeometryPtr& b);
