#pragma once

#include "elements/RadialGeometry.h"

/// A regular polygon. Its radius reaches the vertices, which run counter-clockwise.
class RegularPolygonGeometry final : public RadialGeometry {
public:
    using Ptr = std::shared_ptr<const RegularPolygonGeometry>;

    /// A count of sides below 1 or above this is kept, but gives an empty outline.
    static constexpr int MaxSides = 100'000;

    static Ptr create(const Point2d& center, double radius, int numSides, double rotation = 0.0,
                      const GeometryTabs& tabs = {});
    static Ptr fromJson(const QJsonObject& json);

    RegularPolygonGeometry(const Point2d& center, double radius, int numSides, double rotation,
                           const GeometryTabs& tabs);

    int numSides() const { return m_numSides; }
    /// The direction of the first vertex, in degrees from the x axis.
    double rotation() const { return m_rotation; }

    /// Itself when the count is the current one.
    ElementGeometryPtr withNumSides(int numSides) const;

    const char* typeName() const override { return "regular_polygon"; }
    QJsonObject toJson() const override;
    ElementGeometryPtr transformed(const QTransform& t) const override;
    ElementGeometryPtr rotated(double degrees, const QPointF& center) const override;
    ElementGeometryPtr scaledUniform(double s, const QPointF& origin) const override;
    ElementGeometryPtr mirrored(bool horizontal) const override;

private:
    ElementGeometryPtr copyWith(const Point2d& center, double radius, const GeometryTabs& tabs) const override;
    void rebuild(const GeometryTabs& tabs);

    int m_numSides;
    double m_rotation;
};

/// Null for any other kind. Valid while the caller holds the geometry.
const RegularPolygonGeometry* asRegularPolygonGeometry(const ElementGeometryPtr& geometry);
