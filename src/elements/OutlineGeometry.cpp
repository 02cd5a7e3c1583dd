/*
 * Implements what shapes with a single node path have in common. Their constructors pass the
 * outline to setOutline, directly or by way of setOutlineAround, which stores it, fits the tabs
 * and fills the caches of the base class. Distances and polylines then come from a flattened copy
 * made on demand, while JSON, SVG and path conversion work from the nodes themselves.
 */
#include "elements/OutlineGeometry.h"

#include "cad2d/QtPoints.h"
#include "elements/JsonValues.h"
#include "elements/PathGeometry.h"

#include <QLocale>

namespace {

constexpr double FlatteningTolerance = 0.001;

} // namespace

ElementGeometryPtr OutlineGeometry::toPathGeometry() const
{
    return PathGeometry::create(m_nodePath, tabs());
}

double OutlineGeometry::distanceTo(const QPointF& p) const
{
    return flattened().Distance(toPoint2d(p));
}

CPolyline2d OutlineGeometry::polyline(int, bool& closed) const
{
    // With an empty outline `closed` keeps the value that the caller gave it. The index is
    // ignored, as there is just one outline.
    if (m_nodePath.isEmpty())
        return {};
    closed = m_nodePath.isClosed();
    return flattened();
}

std::vector<path> OutlineGeometry::paths() const
{
    return {m_nodePath};
}

QString OutlineGeometry::toSvg(const QTransform& t) const
{
    return m_nodePath.toSvg(t);
}

void OutlineGeometry::setOutline(path outline, QPainterPath painterPath, QList<SnapPoint> snapPoints, GeometryTabs tabs)
{
    m_nodePath = std::move(outline);
    // Uses the member, since `outline` has been moved from, and has to come before the tabs are
    // moved into the caches.
    fitTabs(m_nodePath, tabs);
    setCaches(std::move(painterPath), std::move(snapPoints), std::move(tabs));
}

void OutlineGeometry::setOutlineAround(const Point2d& center, path outline, QPainterPath painterPath, GeometryTabs tabs)
{
    QList<SnapPoint> snapPoints;
    // Room for the centre, one point per node and at most one middle per index: 4 nodes reserve 9.
    snapPoints.reserve(2 * outline.size() + 1);
    snapPoints.emplace_back(toQPointF(center), SnapKind::Center);
    snapPoints.append(nodeSnapPoints(outline));
    for (int index = 0; index < outline.size(); ++index) {
        // An index without a middle returns false and adds no snap point.
        if (QPointF middle; outline.segmentMidpoint(index, middle))
            snapPoints.emplace_back(middle, SnapKind::Midpoint);
    }
    setOutline(std::move(outline), std::move(painterPath), std::move(snapPoints), std::move(tabs));
}

QList<SnapPoint> OutlineGeometry::nodeSnapPoints(const path& outline)
{
    QList<SnapPoint> snapPoints;
    snapPoints.reserve(outline.size());
    for (const path::node& node : outline)
        snapPoints.emplace_back(toQPointF(node.end), SnapKind::Node);
    return snapPoints;
}

ElementGeometryPtr OutlineGeometry::transformedPath(const QTransform& t) const
{
    path outline = m_nodePath;
    outline.transform(t);
    // Tabs and nodes go through the same transform, so that the tabs still lie on the outline when
    // the new path fits them.
    return PathGeometry::create(outline, transformTabs(t, tabs()));
}

QJsonObject OutlineGeometry::outlineToJson(Behavior behavior, const Point2d& position) const
{
    QPolygonF ends, controls1, controls2;
    QList<int> types, smooth;
    for (const path::node& node : m_nodePath) {
        // With the position (10, 5), a node ending at (12, 5) is stored as [2, 0]. The control
        // points are shifted alike, and a reader has to add the position again.
        ends.append(toQPointF(node.end - position));
        controls1.append(toQPointF(node.control1 - position));
        controls2.append(toQPointF(node.control2 - position));
        types.append(static_cast<int>(node.type));
        // Whatever is not Sharp becomes 1, which PathGeometry reads back as Symmetric.
        smooth.append(node.smooth == path::Smooth::Sharp ? 0 : 1);
    }

    QJsonObject json;
    json["behavior"] = static_cast<int>(behavior);
    json["position"] = pointToJson(position);
    json["points"] = polygonToJson(ends);
    json["cp1"] = polygonToJson(controls1);
    json["cp2"] = polygonToJson(controls2);
    json["point_type"] = intListToJson(types);
    json["smooth"] = intListToJson(smooth);
    tabsToJson(json, tabs());
    return json;
}

QString OutlineGeometry::svgNumber(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

const CPolyline2d& OutlineGeometry::flattened() const
{
    // std::call_once lets several threads ask the same const geometry: one flattens while the
    // others wait. It also means that the node path must not change after the first use, or this
    // copy would be out of date.
    std::call_once(m_flattenOnce, [this] { m_flattened = m_nodePath.toPolyline(FlatteningTolerance); });
    return m_flattened;
}
