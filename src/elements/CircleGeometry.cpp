/*
 * Builds circles and edits them, keeping them circles where the edit allows it. A general
 * transform is judged by its matrix and falls back to a path when it would distort the circle or
 * turn it by an odd angle. Rotation and uniform scaling know their new radius beforehand and skip
 * that test, while mirroring touches only the tabs.
 */
#include "elements/CircleGeometry.h"

#include "cad2d/QtPoints.h"
#include "elements/JsonValues.h"
#include "elements/Transforms.h"

#include <cmath>
#include <optional>

namespace {

/// The factor of a transform that maps axes onto axes and scales both alike.
std::optional<double> uniformAxisScale(const QTransform& t)
{
    // Signs are ignored, so mirrored axes pass; against 0.0 this is a test for nearly zero.
    const auto sameSize = [](double a, double b) {
        constexpr double tolerance = 1e-8;
        return std::abs(std::abs(a) - std::abs(b)) < tolerance;
    };
    if (!t.isAffine())
        return std::nullopt;
    // Axes stay in place: m11 = -2 and m22 = 2, a doubling with a mirror, gives 2.
    if (sameSize(t.m12(), 0.0) && sameSize(t.m21(), 0.0) && sameSize(t.m11(), t.m22()))
        return std::abs(t.m11());
    // Axes trade places, as in a quarter turn. A turn by 45 degrees leaves all four entries near
    // 0.707, so it matches neither case.
    if (sameSize(t.m11(), 0.0) && sameSize(t.m22(), 0.0) && sameSize(t.m12(), t.m21()))
        return std::abs(t.m21());
    return std::nullopt;
}

} // namespace

CircleGeometry::Ptr CircleGeometry::create(const Point2d& center, double radius, const GeometryTabs& tabs)
{
    return std::make_shared<CircleGeometry>(center, radius, tabs);
}

CircleGeometry::Ptr CircleGeometry::fromJson(const QJsonObject& json)
{
    return create(pointFromJson(json["center"].toArray()), json["radius"].toDouble(), tabsFromJson(json));
}

CircleGeometry::CircleGeometry(const Point2d& center, double radius, const GeometryTabs& tabs)
    : RadialGeometry(center, radius)
{
    QPainterPath ellipse;
    ellipse.addEllipse(toQPointF(center), radius, radius);

    path outline;
    outline.setCircle(radius);
    outline.translate(toQPointF(center));
    setOutlineAround(center, std::move(outline), std::move(ellipse), tabs);
}

QJsonObject CircleGeometry::toJson() const
{
    return radialToJson(Behavior::Circle);
}

ElementGeometryPtr CircleGeometry::transformed(const QTransform& t) const
{
    if (t.isIdentity())
        return sharedFromThis();
    if (const auto factor = uniformAxisScale(t))
        return mappedWithRadius(t, *factor * radius());
    return transformedPath(t);
}

ElementGeometryPtr CircleGeometry::rotated(double degrees, const QPointF& center) const
{
    // Any angle keeps the circle here, whereas transformed() would make a path of a turn by 45
    // degrees.
    return mappedWithRadius(rotationTransform(degrees, toPoint2d(center)), radius());
}

ElementGeometryPtr CircleGeometry::scaledUniform(double s, const QPointF& origin) const
{
    // A negative factor flips the position about the origin, but the radius must not change sign.
    return mappedWithRadius(uniformScaleTransform(s, toPoint2d(origin)), std::abs(s) * radius());
}

ElementGeometryPtr CircleGeometry::mirrored(bool horizontal) const
{
    // The mirror axis runs through the centre, so the outline maps onto itself and only the tabs
    // move.
    return copyWithTabs(transformTabs(mirrorTransform(horizontal, center()), tabs()));
}

double CircleGeometry::distanceTo(const QPointF& p) const
{
    // Measured to the rim from either side: with radius 5, a point 3 from the centre is 2 away.
    return std::abs(center().Distance(toPoint2d(p)) - std::abs(radius()));
}

QString CircleGeometry::toSvg(const QTransform& t) const
{
    const Point2d middle = mapPoint(t, center());
    // Mapping a rim point as well gives the radius in the target's units: under a doubling, radius
    // 5 is written as 10.
    const Point2d rim = mapPoint(t, center() + Point2d(radius(), 0.0));
    return QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" stroke=\"black\" stroke-width=\"1\" fill=\"none\" />\n")
        .arg(svgNumber(middle.x), svgNumber(middle.y), svgNumber(middle.Distance(rim)));
}

ElementGeometryPtr CircleGeometry::copyWith(const Point2d& center, double radius, const GeometryTabs& tabs) const
{
    return create(center, radius, tabs);
}

const CircleGeometry* asCircleGeometry(const ElementGeometryPtr& geometry)
{
    return dynamic_cast<const CircleGeometry*>(geometry.get());
}
