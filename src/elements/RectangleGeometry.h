#pragma once

#include "elements/OutlineGeometry.h"

/// The shape of a rectangle's corners. The values are stored, and index the "Corners" choice.
/// Any other value is kept, but gives an empty outline.
enum class RectangleCornerType : int {
    Square = 0,
    Fillet = 1,
    Chamfer = 2,
    FlippedFillet = 3, ///< a concave quarter circle around the corner point
    Dogbone = 4,       ///< a relief that reaches just past the corner point
    Tee = 5,           ///< a relief that stands out beyond the top or bottom edge
};

/// A rectangle with shaped corners. Scaling it leaves the corner radius as it is.
class RectangleGeometry final : public OutlineGeometry {
public:
    using Ptr = std::shared_ptr<const RectangleGeometry>;

    static Ptr create(const Point2d& center, double width, double height, double cornerRadius = 0.0,
                      RectangleCornerType cornerType = RectangleCornerType::Square, double rotation = 0.0,
                      const GeometryTabs& tabs = {});
    /// From two opposite corners, in any order.
    static Ptr fromCorners(const Point2d& corner1, const Point2d& corner2, double cornerRadius = 0.0,
                           RectangleCornerType cornerType = RectangleCornerType::Square, double rotation = 0.0,
                           const GeometryTabs& tabs = {});
    static Ptr fromJson(const QJsonObject& json);

    /// The clockwise outline around the origin. The radius is limited to half the shorter side.
    static path outline(double width, double height, double cornerRadius, RectangleCornerType cornerType);

    RectangleGeometry(const Point2d& corner1, const Point2d& corner2, double cornerRadius,
                      RectangleCornerType cornerType, double rotation, const GeometryTabs& tabs);

    /// Opposite corners before the rotation, not sorted.
    const Point2d& corner1() const { return m_corner1; }
    const Point2d& corner2() const { return m_corner2; }
    Point2d center() const;
    double cornerRadius() const { return m_cornerRadius; }
    RectangleCornerType cornerType() const { return m_cornerType; }
    /// Degrees, counter-clockwise about the centre.
    double rotation() const { return m_rotation; }

    /// Both return the rectangle itself when the value is the current one.
    ElementGeometryPtr withCornerType(RectangleCornerType type) const;
    ElementGeometryPtr withCornerRadius(double radius) const;

    const char* typeName() const override { return "rectangle"; }
    QJsonObject toJson() const override;
    ElementGeometryPtr transformed(const QTransform& t) const override;
    ElementGeometryPtr translated(const QPointF& offset) const override;
    /// Stays a rectangle for 180 and 360 degrees and, unless its corners are Tee, for quarter turns.
    ElementGeometryPtr rotated(double degrees, const QPointF& center) const override;
    ElementGeometryPtr scaled(double sx, double sy, const QPointF& origin) const override;
    ElementGeometryPtr scaledUniform(double s, const QPointF& origin) const override;
    ElementGeometryPtr mirrored(bool horizontal) const override;
    ElementGeometryPtr scaledToWidth(double width) const override;
    ElementGeometryPtr scaledToHeight(double height) const override;
    /// The sides' own lengths, without rotation or corner reliefs.
    double width() const override;
    double height() const override;
    void appendCenterPoints(QPolygonF& out) const override;

private:
    ElementGeometryPtr copyWithTabs(const GeometryTabs& tabs) const override;
    void rebuild(const GeometryTabs& tabs);
    bool isTilted() const;
    ElementGeometryPtr stretched(const QTransform& t) const;
    ElementGeometryPtr resized(double newWidth, double newHeight) const;

    Point2d m_corner1;
    Point2d m_corner2;
    double m_cornerRadius;
    RectangleCornerType m_cornerType;
    double m_rotation;
};

/// Null for any other kind. Valid while the caller holds the geometry.
const RectangleGeometry* asRectangleGeometry(const ElementGeometryPtr& geometry);
