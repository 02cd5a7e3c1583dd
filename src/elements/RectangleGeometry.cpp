/*
 * Keeps a rectangle as two unrotated corners, a corner radius and type, and an angle, from which
 * the constructor derives the outline through rebuild. Edits leave the object as it is: they work
 * out new parameters and mapped tabs, and build another rectangle through create or fromCorners.
 * Moves and scaling by factors meet in stretched, sizing to a given width or height in resized. A
 * change that the parameters cannot express goes to transformedPath instead.
 */
#include "elements/RectangleGeometry.h"

#include "cad2d/QtPoints.h"
#include "elements/JsonValues.h"
#include "elements/Transforms.h"

#include <algorithm>
#include <cmath>

namespace {

/// The shortest side that scaling to a size gives, in mm.
constexpr double ShortestSide = 0.001;

} // namespace

RectangleGeometry::Ptr RectangleGeometry::create(const Point2d& center, double width, double height,
                                                 double cornerRadius, RectangleCornerType cornerType, double rotation,
                                                 const GeometryTabs& tabs)
{
    // A centre of (3, 2) with width 10 and height 4 gives the corners (-2, 0) and (8, 4).
    const Point2d half(width / 2.0, height / 2.0);
    return fromCorners(center - half, center + half, cornerRadius, cornerType, rotation, tabs);
}

RectangleGeometry::Ptr RectangleGeometry::fromCorners(const Point2d& corner1, const Point2d& corner2,
                                                      double cornerRadius, RectangleCornerType cornerType,
                                                      double rotation, const GeometryTabs& tabs)
{
    return std::make_shared<RectangleGeometry>(corner1, corner2, cornerRadius, cornerType, rotation, tabs);
}

RectangleGeometry::Ptr RectangleGeometry::fromJson(const QJsonObject& json)
{
    // A missing width, height or radius is read as 1, a missing corner type as Square, and a
    // missing rotation as 0, which lets toJson leave the rotation out.
    return create(pointFromJson(json["center"].toArray()), json["width"].toDouble(1.0), json["height"].toDouble(1.0),
                  json["radius"].toDouble(1.0), static_cast<RectangleCornerType>(json["corner_type"].toInt()),
                  json["rotation"].toDouble(), tabsFromJson(json));
}

RectangleGeometry::RectangleGeometry(const Point2d& corner1, const Point2d& corner2, double cornerRadius,
                                     RectangleCornerType cornerType, double rotation, const GeometryTabs& tabs)
    : m_corner1(corner1), m_corner2(corner2), m_cornerRadius(cornerRadius), m_cornerType(cornerType),
      m_rotation(rotation)
{
    rebuild(tabs);
}

void RectangleGeometry::rebuild(const GeometryTabs& tabs)
{
    path nodes = outline(width(), height(), m_cornerRadius, m_cornerType);
    // The outline still lies around the origin here, so it must turn before it moves to the
    // centre. After the move, the same rotation would swing it around the origin.
    if (m_rotation != 0.0)
        nodes.rotate(m_rotation, QPointF());
    nodes.translate(toQPointF(center()));
    setOutlineAround(center(), nodes, nodes.toPainterPath(), tabs);
}

Point2d RectangleGeometry::center() const
{
    return (m_corner1 + m_corner2) / 2.0;
}

double RectangleGeometry::width() const
{
    // The corners may come in any order, and a negative scale factor swaps them, so the sign of
    // the difference means nothing.
    return std::abs(m_corner1.x - m_corner2.x);
}

double RectangleGeometry::height() const
{
    return std::abs(m_corner1.y - m_corner2.y);
}

/// Whether the rotation shows: half a turn maps every corner type onto itself.
bool RectangleGeometry::isTilted() const
{
    // The sign that fmod keeps does not matter for a test against zero: -180 and 360 count as
    // straight, -45 and 90 as tilted.
    return std::fmod(m_rotation, 180.0) != 0.0;
}

void RectangleGeometry::appendCenterPoints(QPolygonF& out) const
{
    out.append(toQPointF(center()));
}

QJsonObject RectangleGeometry::toJson() const
{
    QJsonObject json = outlineToJson(Behavior::Rectangle, center());
    json["center"] = pointToJson(center());
    json["corner_type"] = static_cast<int>(m_cornerType);
    json["radius"] = m_cornerRadius;
    json["width"] = width();
    json["height"] = height();
    if (isTilted())
        json["rotation"] = m_rotation;
    return json;
}

ElementGeometryPtr RectangleGeometry::withCornerType(RectangleCornerType type) const
{
    if (type == m_cornerType)
        return sharedFromThis();
    return fromCorners(m_corner1, m_corner2, m_cornerRadius, type, m_rotation, tabs());
}

ElementGeometryPtr RectangleGeometry::withCornerRadius(double radius) const
{
    if (radius == m_cornerRadius)
        return sharedFromThis();
    return fromCorners(m_corner1, m_corner2, radius, m_cornerType, m_rotation, tabs());
}

ElementGeometryPtr RectangleGeometry::copyWithTabs(const GeometryTabs& tabs) const
{
    return fromCorners(m_corner1, m_corner2, m_cornerRadius, m_cornerType, m_rotation, tabs);
}

ElementGeometryPtr RectangleGeometry::transformed(const QTransform& t) const
{
    if (t.isIdentity())
        return sharedFromThis();
    // Qt counts shear and projection as rotating too, but a half turn as a scale by -1 on both
    // axes, so a half turn remains a rectangle.
    return t.isRotating() ? transformedPath(t) : stretched(t);
}

ElementGeometryPtr RectangleGeometry::translated(const QPointF& offset) const
{
    return stretched(QTransform::fromTranslate(offset.x(), offset.y()));
}

ElementGeometryPtr RectangleGeometry::scaled(double sx, double sy, const QPointF& origin) const
{
    return stretched(scaleTransform(sx, sy, toPoint2d(origin)));
}

ElementGeometryPtr RectangleGeometry::scaledUniform(double s, const QPointF& origin) const
{
    return scaled(s, s, origin);
}

/// Applies a transform that only moves and scales.
ElementGeometryPtr RectangleGeometry::stretched(const QTransform& t) const
{
    // The sides of a tilted rectangle do not lie along the axes that unequal factors stretch.
    if (isTilted() && t.m11() != t.m22())
        return transformedPath(t);
    // The unrotated corners can be mapped directly, because a move or equal factors give the same
    // result before or after the turn about the rectangle's own centre. Unequal factors get here
    // only at a multiple of 180 degrees. Corners (0, 0) and (4, 2) scaled by 3 about the origin
    // become (0, 0) and (12, 6), at the same angle.
    return fromCorners(mapPoint(t, m_corner1), mapPoint(t, m_corner2), m_cornerRadius, m_cornerType, m_rotation,
                       transformTabs(t, tabs()));
}

ElementGeometryPtr RectangleGeometry::rotated(double degrees, const QPointF& center) const
{
    const QTransform t = rotationTransform(degrees, toPoint2d(center));
    // The angle stays as it was, since the turns handled here are expressed by the centre and the
    // size alone.
    const auto withSize = [&](double newWidth, double newHeight) {
        return create(mapPoint(t, this->center()), newWidth, newHeight, m_cornerRadius, m_cornerType, m_rotation,
                      transformTabs(t, tabs()));
    };

    if (degrees == 180.0 || degrees == 360.0)
        return withSize(width(), height());
    const bool quarterTurn = std::abs(degrees) == 90.0 || std::abs(degrees) == 270.0;
    // A quarter turn swaps the sides: 4 by 2 at 30 degrees becomes 2 by 4 at 30 degrees, the same
    // figure as 4 by 2 at 120. Tee reliefs stand on the top and bottom edges, so a swap would put
    // them on the wrong sides.
    if (quarterTurn && m_cornerType != RectangleCornerType::Tee)
        return withSize(height(), width());
    return transformedPath(t);
}

ElementGeometryPtr RectangleGeometry::mirrored(bool horizontal) const
{
    // The mirror axis runs through the rectangle's own centre, so the corners can stay and only
    // the angle and the tabs change.
    return fromCorners(m_corner1, m_corner2, m_cornerRadius, m_cornerType, mirroredAngle(horizontal, m_rotation),
                       transformTabs(mirrorTransform(horizontal, center()), tabs()));
}

ElementGeometryPtr RectangleGeometry::scaledToWidth(double width) const
{
    // The sign is dropped and the length kept above zero: -5 gives 5, and 0 gives 0.001. A side of
    // zero would leave later resizing without a ratio for the tabs.
    return resized(std::max(ShortestSide, std::abs(width)), height());
}

ElementGeometryPtr RectangleGeometry::scaledToHeight(double height) const
{
    return resized(width(), std::max(ShortestSide, std::abs(height)));
}

ElementGeometryPtr RectangleGeometry::resized(double newWidth, double newHeight) const
{
    if (newWidth == width() && newHeight == height())
        return sharedFromThis();

    const auto factor = [](double from, double to) { return from == 0.0 ? 1.0 : to / from; };
    // The leftmost factor of a QTransform product applies first: the tabs are turned back by the
    // rotation, scaled along the sides, then turned forward again. Without the two turns, the tabs
    // of a tilted rectangle would move along the x and y axes instead of its sides. Going from 4
    // by 2 to 8 by 2 gives the factors 2 and 1.
    const QTransform alongSides = rotationTransform(-m_rotation, center()) *
                                  scaleTransform(factor(width(), newWidth), factor(height(), newHeight), center()) *
                                  rotationTransform(m_rotation, center());
    return create(center(), newWidth, newHeight, m_cornerRadius, m_cornerType, m_rotation,
                  transformTabs(alongSides, tabs()));
}

const RectangleGeometry* asRectangleGeometry(const ElementGeometryPtr& geometry)
{
    // A null geometry gives null as well, as dynamic_cast passes a null pointer through.
    return dynamic_cast<const RectangleGeometry*>(geometry.get());
}
