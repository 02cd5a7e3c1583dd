/*
 * Converts between a shape's stored placement and transforms of its source map, whose own unit is
 * the sample. The sample size times xyScale gives millimetres per sample. A source map has to be
 * set before fitting or reading back a drag, since a new shape has sample size 0 and both divide
 * by it.
 */
#include "relief/StlPlacement.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double DegreesPerRadian = 180.0 / 3.14159;

} // namespace

QRectF sourceRect(const StlShape& shape)
{
    return {0.0, 0.0, double(shape.sourceRelief()->width()), double(shape.sourceRelief()->height())};
}

QTransform placementTransform(const StlShape& shape)
{
    const StlShape::Placement& p = shape.placement();
    const QPointF centre = sourceRect(shape).center();
    // Applied from right to left: the map's centre moves to the origin, so that turning and
    // scaling happen about it, and then to the offset.
    return (mat3::translate(p.offsetX, p.offsetY) * mat3::scale(p.xyScale * shape.sourceSampleSize()) *
            mat3::rotate(p.angle) * mat3::translate(-centre.x(), -centre.y()))
        .toQTransform();
}

double fitScale(const StlShape& shape, const QRectF& target)
{
    const QSizeF size = sourceRect(shape).size() * shape.sourceSampleSize();
    return std::min(target.width() / size.width(), target.height() / size.height());
}

StlShape::Placement fittedPlacement(const StlShape& shape, const QRectF& target)
{
    const double scale = fitScale(shape, target);
    return {.xyScale = scale, .zScale = scale, .offsetX = target.center().x(), .offsetY = target.center().y()};
}

StlShape::Placement placementFromDrag(const StlShape& shape, const QTransform& drag)
{
    // QTransform multiplies the other way round: the left factor, the present placement, acts
    // first.
    const QTransform dragged = placementTransform(shape) * drag;
    const QPointF centre = dragged.map(sourceRect(shape).center());
    const QLineF across = dragged.map(QLineF(0, 0, 1, 0));
    const QLineF up = dragged.map(QLineF(0, 0, 0, 1));
    // One scale has to stand for both axes, so a drag that stretches only the map's x axis by 2
    // gives (2 + 1) / 2 = 1.5 times the old scale.
    return {.angle = std::atan2(across.dy(), across.dx()) * DegreesPerRadian,
            .xyScale = (across.length() + up.length()) / 2.0 / shape.sourceSampleSize(),
            .zScale = shape.placement().zScale,
            .offsetX = centre.x(),
            .offsetY = centre.y()};
}
