#pragma once

// Conversions between the geometry kernel's points and Qt's.

#include "geometry/Point2d.h"

#include <QPointF>

inline QPointF toQPointF(const Point2d& p)
{
    return {p.x, p.y};
}

inline Point2d toPoint2d(const QPointF& p)
{
    return {p.x(), p.y()};
}
