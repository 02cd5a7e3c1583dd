/*
 * Finds the closest snap point in a single pass, comparing squared distances, which rank the
 * points as the distances themselves would and need no square root.
 */
#include "elements/SnapPoint.h"

#include <limits>

SnapPoint nearestSnapPoint(const QList<SnapPoint>& points, const QPointF& p)
{
    SnapPoint nearest;
    double nearestSquared = std::numeric_limits<double>::infinity();
    for (const SnapPoint& point : points) {
        const QPointF offset = point.position - p;
        const double squared = QPointF::dotProduct(offset, offset);
        if (point.isValid() && squared < nearestSquared) {
            nearest = point;
            nearestSquared = squared;
        }
    }
    return nearest;
}
