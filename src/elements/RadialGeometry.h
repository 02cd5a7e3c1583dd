#pragma once

#include "elements/OutlineGeometry.h"

/// The common base of the kinds given by a centre and a radius: the circle and the regular polygon.
class RadialGeometry : public OutlineGeometry {
public:
    const Point2d& center() const { return m_center; }
    double radius() const { return m_radius; }

    /// The tabs move with the rim. Itself when the radius is the current one.
    ElementGeometryPtr withRadius(double radius) const;

    ElementGeometryPtr translated(const QPointF& offset) const override;
    ElementGeometryPtr scaled(double sx, double sy, const QPointF& origin) const override;
    void appendCenterPoints(QPolygonF& out) const override;

protected:
    RadialGeometry(const Point2d& center, double radius) : m_center(center), m_radius(radius) {}

    /// A new geometry that differs from this one only in the given values.
    virtual ElementGeometryPtr copyWith(const Point2d& center, double radius, const GeometryTabs& tabs) const = 0;
    /// A copy of the given radius whose centre and tabs are mapped through `t`.
    ElementGeometryPtr mappedWithRadius(const QTransform& t, double radius) const;
    ElementGeometryPtr copyWithTabs(const GeometryTabs& tabs) const override;
    /// outlineToJson with "center" and "radius".
    QJsonObject radialToJson(Behavior behavior) const;

private:
    Point2d m_center;
    double m_radius;
};
