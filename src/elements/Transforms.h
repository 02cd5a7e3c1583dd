#pragma once

// The transforms behind the edits of a geometry. Each builder leaves the point `p` where it is.

#include "geometry/Point2d.h"

#include <QTransform>

/// Left-right when `horizontal`, else top-bottom.
QTransform mirrorTransform(bool horizontal, const Point2d& p);
/// Counter-clockwise with the y axis up.
QTransform rotationTransform(double degrees, const Point2d& p);
QTransform scaleTransform(double sx, double sy, const Point2d& p);
QTransform uniformScaleTransform(double s, const Point2d& p);

Point2d mapPoint(const QTransform& t, const Point2d& p);
/// What a direction, in degrees from the x axis, becomes under mirrorTransform.
double mirroredAngle(bool horizontal, double degrees);
