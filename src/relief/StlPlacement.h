#pragma once

// Where the source map of a mesh component lies in the design.

#include "relief/StlShape.h"

#include <QRectF>
#include <QTransform>

/// The XY scales that the import takes. Below, a real mesh shrinks to a few cells of the relief; above, a few cells of
/// the mesh's own map would cover a whole stock.
inline constexpr double SmallestXyScale = 0.001;
inline constexpr double LargestXyScale = 1000.0;

/// The source map's extent, in samples.
QRectF sourceRect(const StlShape& shape);
/// From samples of the source map to millimetres in the design.
QTransform placementTransform(const StlShape& shape);

/// The largest scale at which the unturned mesh fits into the rectangle.
double fitScale(const StlShape& shape, const QRectF& target);
/// Unturned, centred on the rectangle and as large as fits, with the same scale for heights.
StlShape::Placement fittedPlacement(const StlShape& shape, const QRectF& target);
/// The placement after the mesh has been moved, turned or resized in the design by `drag`. The Z scale stays.
StlShape::Placement placementFromDrag(const StlShape& shape, const QTransform& drag);
