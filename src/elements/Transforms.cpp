#include "elements/Transforms.h"

#include "cad2d/QtPoints.h"

QTransform mirrorTransform(bool horizontal, const Point2d& p)
{
    return horizontal ? scaleTransform(-1.0, 1.0, p) : scaleTransform(1.0, -1.0, p);
}

QTransform rotationTransform(double degrees, const Point2d& p)
{
    return QTransform().translate(p.x, p.y).rotate(degrees).translate(-p.x, -p.y);
}

QTransform scaleTransform(double sx, double sy, const Point2d& p)
{
    return QTransform().translate(p.x, p.y).scale(sx, sy).translate(-p.x, -p.y);
}

QTransform uniformScaleTransform(double s, const Point2d& p)
{
    return scaleTransform(s, s, p);
}

Point2d mapPoint(const QTransform& t, const Point2d& p)
{
    return toPoint2d(t.map(toQPointF(p)));
}

double mirroredAngle(bool horizontal, double degrees)
{
    return horizontal ? 180.0 - degrees : -degrees;
}
