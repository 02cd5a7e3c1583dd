/*
 * Derives a line's node path, drawing path and snap points from its two end points in the
 * constructor. Edits map the end points and tabs and create another line, so the kind is kept.
 * JSON holds just the end points and tabs, and reading it goes through the same constructor.
 */
#include "elements/LineGeometry.h"

#include "cad2d/QtPoints.h"
#include "elements/JsonValues.h"
#include "elements/Transforms.h"

LineGeometry::Ptr LineGeometry::create(const Point2d& start, const Point2d& end, const GeometryTabs& tabs)
{
    return std::make_shared<LineGeometry>(start, end, tabs);
}

LineGeometry::Ptr LineGeometry::fromJson(const QJsonObject& json)
{
    return create(pointFromJson(json["start"].toArray()), pointFromJson(json["end"].toArray()), tabsFromJson(json));
}

LineGeometry::LineGeometry(const Point2d& start, const Point2d& end, const GeometryTabs& tabs)
    : m_start(start), m_end(end)
{
    path outline;
    outline.moveTo(start);
    outline.lineTo(end);
    setOutline(outline, outline.toPainterPath(), {{toQPointF(start), SnapKind::End}, {toQPointF(end), SnapKind::End}},
               tabs);
}

QJsonObject LineGeometry::toJson() const
{
    QJsonObject json{{"start", pointToJson(m_start)}, {"end", pointToJson(m_end)}};
    tabsToJson(json, tabs());
    return json;
}

ElementGeometryPtr LineGeometry::transformed(const QTransform& t) const
{
    // Lines are shared as pointers to const, so the identity can return this object instead of a
    // copy.
    return t.isIdentity() ? sharedFromThis() : mapped(t);
}

ElementGeometryPtr LineGeometry::translated(const QPointF& offset) const
{
    return mapped(QTransform::fromTranslate(offset.x(), offset.y()));
}

double LineGeometry::distanceTo(const QPointF& p) const
{
    const Point2d point = toPoint2d(p);
    // Measures against a two-point polyline made on the spot, so the base's flattened outline is
    // not needed for this.
    return CPolyline2d{m_start, m_end}.ClosestPoint(point).Distance(point);
}

QString LineGeometry::toSvg(const QTransform& t) const
{
    const Point2d from = mapPoint(t, m_start);
    const Point2d to = mapPoint(t, m_end);
    return QStringLiteral(
               "<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"black\" stroke-width=\"1\" fill=\"none\" />\n")
        .arg(svgNumber(from.x), svgNumber(from.y), svgNumber(to.x), svgNumber(to.y));
}

ElementGeometryPtr LineGeometry::copyWithTabs(const GeometryTabs& tabs) const
{
    return create(m_start, m_end, tabs);
}

LineGeometry::Ptr LineGeometry::mapped(const QTransform& t) const
{
    // The tabs go through the same mapping as the end points, because the constructor fits them to
    // the new segment and drops those out of reach.
    return create(mapPoint(t, m_start), mapPoint(t, m_end), transformTabs(t, tabs()));
}
