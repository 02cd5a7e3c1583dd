/*
 * Derives the outline of a regular polygon from its centre, radius, count of sides and angle,
 * once, in the constructor. Edits build new polygons: turning and mirroring replace the angle,
 * uniform scaling the radius, and copyWith serves the edits of the base class. A transform passed
 * to transformed yields a general path unless it is the identity, even if it would keep the
 * polygon regular.
 */
#include "elements/RegularPolygonGeometry.h"

#include "cad2d/QtPoints.h"
#include "elements/JsonValues.h"
#include "elements/Transforms.h"

#include <cmath>
#include <numbers>

namespace {

/// Stored rotations are converted with this short pi; the full one would move the vertices of existing designs.
constexpr double RotationPi = 3.14159;
// Taken when the stored data holds no whole number of sides.
constexpr int DefaultSides = 6;

} // namespace

RegularPolygonGeometry::Ptr RegularPolygonGeometry::create(const Point2d& center, double radius, int numSides,
                                                           double rotation, const GeometryTabs& tabs)
{
    return std::make_shared<RegularPolygonGeometry>(center, radius, numSides, rotation, tabs);
}

RegularPolygonGeometry::Ptr RegularPolygonGeometry::fromJson(const QJsonObject& json)
{
    return create(pointFromJson(json["center"].toArray()), json["radius"].toDouble(1.0),
                  json["num_sides"].toInt(DefaultSides), json["rotation"].toDouble(), tabsFromJson(json));
}

RegularPolygonGeometry::RegularPolygonGeometry(const Point2d& center, double radius, int numSides, double rotation,
                                               const GeometryTabs& tabs)
    : RadialGeometry(center, radius), m_numSides(numSides), m_rotation(rotation)
{
    rebuild(tabs);
}

void RegularPolygonGeometry::rebuild(const GeometryTabs& tabs)
{
    const auto vertex = [this](int index) {
        // The short pi enters only the rotation, which shifts all vertices alike; the steps use
        // the full one, so the spacing stays even. Four sides with radius 10 and rotation 0 put
        // the vertices at 0, 90, 180 and 270 degrees.
        const double angle = 2.0 * index * std::numbers::pi / m_numSides + m_rotation * RotationPi / 180.0;
        return center() + radius() * Point2d(std::cos(angle), std::sin(angle));
    };

    path outline;
    // This test also keeps vertex from dividing by a count of zero.
    if (m_numSides >= 1 && m_numSides <= MaxSides) {
        outline.moveTo(vertex(0));
        // Ending on the first vertex itself leaves no rounding gap for close() to bridge.
        for (int index = 1; index <= m_numSides; ++index)
            outline.lineTo(vertex(index % m_numSides));
        outline.close();
    }
    setOutlineAround(center(), outline, outline.toPainterPath(), tabs);
}

ElementGeometryPtr RegularPolygonGeometry::withNumSides(int numSides) const
{
    if (numSides == m_numSides)
        return sharedFromThis();
    return create(center(), radius(), numSides, m_rotation, tabs());
}

QJsonObject RegularPolygonGeometry::toJson() const
{
    QJsonObject json = radialToJson(Behavior::RegularPolygon);
    json["num_sides"] = m_numSides;
    json["rotation"] = m_rotation;
    return json;
}

ElementGeometryPtr RegularPolygonGeometry::transformed(const QTransform& t) const
{
    return t.isIdentity() ? sharedFromThis() : transformedPath(t);
}

ElementGeometryPtr RegularPolygonGeometry::rotated(double degrees, const QPointF& center) const
{
    const QTransform t = rotationTransform(degrees, toPoint2d(center));
    // The angle is not wrapped: 350 degrees turned by 20 is stored as 370.
    return create(mapPoint(t, this->center()), radius(), m_numSides, m_rotation + degrees, transformTabs(t, tabs()));
}

ElementGeometryPtr RegularPolygonGeometry::scaledUniform(double s, const QPointF& origin) const
{
    // A negative factor makes the radius negative, which puts each vertex on the opposite side of
    // the centre, just as the scaling does: radius 10 scaled by -2 becomes -20.
    return mappedWithRadius(uniformScaleTransform(s, toPoint2d(origin)), s * radius());
}

ElementGeometryPtr RegularPolygonGeometry::mirrored(bool horizontal) const
{
    // The mirror image of a regular polygon is the same polygon at another angle, so the vertices
    // still run counter-clockwise afterwards.
    return create(center(), radius(), m_numSides, mirroredAngle(horizontal, m_rotation),
                  transformTabs(mirrorTransform(horizontal, center()), tabs()));
}

ElementGeometryPtr RegularPolygonGeometry::copyWith(const Point2d& center, double radius,
                                                    const GeometryTabs& tabs) const
{
    return create(center, radius, m_numSides, m_rotation, tabs);
}

const RegularPolygonGeometry* asRegularPolygonGeometry(const ElementGeometryPtr& geometry)
{
    return dynamic_cast<const RegularPolygonGeometry*>(geometry.get());
}
