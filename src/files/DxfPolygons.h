#pragma once

// The outlines of a DXF drawing as polygons, in the file's own units.

#include "files/DxfDrawing.h"

#include <QList>
#include <QPolygonF>

struct DxfPolygons {
    QList<QPolygonF> closed;
    QList<QPolygonF> open;
};

/// Follows curves to within 0.001 units.
QPolygonF flattenSubpath(const DxfSubpath& subpath);

/// The shapes outside all blocks, with open outlines joined end to end: across small gaps within a layer, and between
/// layers only where they touch. Outlines whose coordinates are out of range are left out.
DxfPolygons joinedPolygons(const DxfDrawing& drawing);
