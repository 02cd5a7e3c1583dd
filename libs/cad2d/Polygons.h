#pragma once

/// The geometry kernel's checks of imported outlines, for Qt's polygons.

#include "geometry/CPolyline.h"
#include "geometry/CPolyline2d.h"

#include <QList>
#include <QPolygonF>

/// The points at z = 0.
CPolyline PolylineFromPolygon(const QPolygonF& polygon);
QPolygonF PolygonFromPolyline(const CPolyline& polyline);
QPolygonF PolygonFromPolyline(const CPolyline2d& polyline);

/// Whether the outline is a circle within `tolerance`. `centre` and `radius` have a meaning only when it is.
bool IsCircle(const QPolygonF& outline, double tolerance, Point2d& centre, double& radius);

/// Joins open outlines whose ends are closer than `tolerance`, moves those that close to `closed`, drops
/// duplicates, and simplifies everything by a fifth of the tolerance.
void JoinOpenVectors(QList<QPolygonF>& open, QList<QPolygonF>& closed, double tolerance);
