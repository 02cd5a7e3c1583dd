#pragma once

// The transforms behind the edits of a geometry. Each leaves the point `p` where it is.

#include "geometry/Point2d.h"

#include <QTransform>

/// Left-right when `horizontal`, else top-bottom.
QTransform mirrorTransform(bool horizontal, const Point2d& p);
/// Counter-clockwise with the y axis up.
QTransform rotationTransform(double degrees, const Point2d& p);
QTransform scaleTransform(double sx, double sy, const Point2d& p);
QTransform uniformScaleTransform(double s, const Point2d& p);
