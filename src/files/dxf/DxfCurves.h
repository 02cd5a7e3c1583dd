#pragma once

// The outline of each kind of entity, seen from above; it has no nodes where the entity forms none.
//
// Circles, arcs and polylines are given in the entity's own coordinates, whose x axis is reversed when its extrusion
// points down. Lines, ellipses and splines are given in the drawing's.

#include "files/DxfDrawing.h"
#include "files/dxf/DxfEntity.h"

DxfSubpath lineOutline(const DxfEntity& entity);
DxfSubpath circleOutline(const DxfEntity& entity);
DxfSubpath arcOutline(const DxfEntity& entity);
DxfSubpath ellipseOutline(const DxfEntity& entity);
DxfSubpath lightPolylineOutline(const DxfEntity& entity);

/// A corner of a polyline. The bulge of the segment that starts here is the tangent of a quarter of its angle.
struct DxfVertex {
    Point2d point;
    double bulge = 0.0;
};

DxfSubpath polylineOutline(const DxfEntity& entity, const std::vector<DxfVertex>& vertices);

/// Adds a warning to `messages` where the outline is not the spline's true shape.
DxfSubpath splineOutline(const DxfEntity& entity, QStringList& messages);
