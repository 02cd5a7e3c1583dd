/*
 * Supplies the behaviour that the kinds of geometry share. The basic edits each build a matrix and
 * hand it to the kind's transformed(), so a kind must write only that one and overrides the others
 * where it can keep its own form. Resizing by width or height becomes a uniform scaling. Bounds,
 * snap points and tabs are stored once by setCaches(), and the methods here only read them
 * afterwards.
 */
#include "elements/ElementGeometry.h"

#include "cad2d/QtPoints.h"
#include "elements/Transforms.h"

namespace {

/// An extent below this, in mm, is rounding noise: scaling it up would throw the shape out of all bounds.
constexpr double SmallestScalableSize = 1e-9;

} // namespace

ElementGeometry::~ElementGeometry() = default;

ElementGeometryPtr ElementGeometry::translated(const QPointF& offset) const
{
    return transformed(QTransform::fromTranslate(offset.x(), offset.y()));
}

ElementGeometryPtr ElementGeometry::rotated(double degrees, const QPointF& center) const
{
    return transformed(rotationTransform(degrees, toPoint2d(center)));
}

ElementGeometryPtr ElementGeometry::scaled(double sx, double sy, const QPointF& origin) const
{
    return transformed(scaleTransform(sx, sy, toPoint2d(origin)));
}

ElementGeometryPtr ElementGeometry::scaledUniform(double s, const QPointF& origin) const
{
    return transformed(uniformScaleTransform(s, toPoint2d(origin)));
}

ElementGeometryPtr ElementGeometry::mirrored(bool horizontal) const
{
    return transformed(mirrorTransform(horizontal, toPoint2d(m_boundingRect.center())));
}

ElementGeometryPtr ElementGeometry::scaledToWidth(double width) const
{
    return scaledFromTo(m_boundingRect.width(), width);
}

ElementGeometryPtr ElementGeometry::scaledToHeight(double height) const
{
    return scaledFromTo(m_boundingRect.height(), height);
}

ElementGeometryPtr ElementGeometry::scaledFromTo(double size, double newSize) const
{
    // Also keeps the division below from meeting zero: a horizontal line has no height to scale,
    // so it is returned as it is.
    if (size < SmallestScalableSize)
        return sharedFromThis();
    // From width 20 to 30 the factor is 1.5, applied about the centre of the bounds.
    return scaledUniform(newSize / size, m_boundingRect.center());
}

ElementGeometryPtr ElementGeometry::withoutTabs() const
{
    return copyWithTabs({});
}

ElementGeometryPtr ElementGeometry::withTabs(const GeometryTabs& tabs) const
{
    // Only when both sets are empty is the copy spared; giving no tabs to a geometry that has some
    // yields a copy without them.
    return tabs.empty() && m_tabs.empty() ? sharedFromThis() : copyWithTabs(tabs);
}

double ElementGeometry::width() const
{
    return m_boundingRect.width();
}

double ElementGeometry::height() const
{
    return m_boundingRect.height();
}

int ElementGeometry::polylineCount() const
{
    return 1;
}

void ElementGeometry::appendPolylines(std::vector<CPolyline2d>& out) const
{
    for (int index = 0; index < polylineCount(); ++index) {
        bool closed = false;
        CPolyline2d points = polyline(index, closed);
        // Fewer than two points make no segment.
        if (points.Size() < 2)
            continue;
        // Consumers see closure from the points alone, as the flag is not passed on: a closed
        // square given as four corners leaves with five points, one that already repeats its first
        // corner stays as it is.
        if (const Point2d first = points.First(); closed && points.Last() != first)
            points.AddPoint(first);
        out.push_back(std::move(points));
    }
}

path ElementGeometry::firstPath() const
{
    const std::vector<path> all = paths();
    return all.empty() ? path() : all.front();
}

bool ElementGeometry::isOpen() const
{
    return false;
}

QPolygonF ElementGeometry::endPoints() const
{
    return {};
}

void ElementGeometry::appendCenterPoints(QPolygonF&) const {}

SnapPoint ElementGeometry::nearestSnapPoint(const QPointF& p) const
{
    // The leading :: is needed, since the member's name hides the free function.
    return ::nearestSnapPoint(m_snapPoints, p);
}

void ElementGeometry::appendSnapPoints(QList<SnapPoint>& out) const
{
    out.append(m_snapPoints);
}

void ElementGeometry::setCaches(QPainterPath painterPath, QList<SnapPoint> snapPoints, GeometryTabs tabs)
{
    // Must come first: the bounds are worked out on the stored path, the one that readers share,
    // and the parameter is spent after the move.
    m_painterPath = std::move(painterPath);
    // QPainterPath works its bounds out on first use, which would not be safe once threads share it.
    m_boundingRect = m_painterPath.boundingRect();
    m_snapPoints = std::move(snapPoints);
    m_tabs = std::move(tabs);
}
