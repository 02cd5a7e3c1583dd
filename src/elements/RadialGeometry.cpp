/*
 * Carries out the edits that need no more than a centre and a radius. New geometries come from
 * copyWith, where the concrete kind adds its other parameters.
 */
#include "elements/RadialGeometry.h"

#include "cad2d/QtPoints.h"
#include "elements/JsonValues.h"
#include "elements/Transforms.h"

ElementGeometryPtr RadialGeometry::withRadius(double radius) const
{
    if (radius == m_radius)
        return sharedFromThis();
    // A zero radius gives no ratio, so the tabs then keep their places. Going from radius 2 to 5
    // moves them away from the centre by 2.5.
    const double factor = m_radius == 0.0 ? 1.0 : radius / m_radius;
    return copyWith(m_center, radius, transformTabs(uniformScaleTransform(factor, m_center), tabs()));
}

ElementGeometryPtr RadialGeometry::translated(const QPointF& offset) const
{
    return mappedWithRadius(QTransform::fromTranslate(offset.x(), offset.y()), m_radius);
}

ElementGeometryPtr RadialGeometry::scaled(double sx, double sy, const QPointF& origin) const
{
    // Only equal factors leave a shape that one radius can describe; unequal ones go to the
    // general way of the base class.
    return sx == sy ? scaledUniform(sx, origin) : ElementGeometry::scaled(sx, sy, origin);
}

void RadialGeometry::appendCenterPoints(QPolygonF& out) const
{
    out.append(toQPointF(m_center));
}

ElementGeometryPtr RadialGeometry::mappedWithRadius(const QTransform& t, double radius) const
{
    return copyWith(mapPoint(t, m_center), radius, transformTabs(t, tabs()));
}

ElementGeometryPtr RadialGeometry::copyWithTabs(const GeometryTabs& tabs) const
{
    return copyWith(m_center, m_radius, tabs);
}

QJsonObject RadialGeometry::radialToJson(Behavior behavior) const
{
    QJsonObject json = outlineToJson(behavior, m_center);
    json["center"] = pointToJson(m_center);
    json["radius"] = m_radius;
    return json;
}
