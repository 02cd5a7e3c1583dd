#pragma once

#include "elements/RadialGeometry.h"

/// A full circle.
class CircleGeometry final : public RadialGeometry {
public:
    using Ptr = std::shared_ptr<const CircleGeometry>;

    static Ptr create(const Point2d& center, double radius, const GeometryTabs& tabs = {});
    static Ptr fromJson(const QJsonObject& json);

    CircleGeometry(const Point2d& center, double radius, const GeometryTabs& tabs);

    const char* typeName() const override { return "circle"; }
    QJsonObject toJson() const override;
    /// Stays a circle under moves, uniform scalings, mirrors and quarter turns.
    ElementGeometryPtr transformed(const QTransform& t) const override;
    ElementGeometryPtr rotated(double degrees, const QPointF& center) const override;
    ElementGeometryPtr scaledUniform(double s, const QPointF& origin) const override;
    ElementGeometryPtr mirrored(bool horizontal) const override;
    double distanceTo(const QPointF& p) const override;
    QString toSvg(const QTransform& t) const override;

private:
    ElementGeometryPtr copyWith(const Point2d& center, double radius, const GeometryTabs& tabs) const override;
};

/// Null for any other kind. Valid while the caller holds the geometry.
const CircleGeometry* asCircleGeometry(const ElementGeometryPtr& geometry);
