/*
 * Builds free-form outlines from points, polygons and JSON, and closes or joins them. An operation
 * that alters an outline works on a copy of the node path and creates a new geometry from it,
 * leaving the source as it was. The constructor hands the nodes to the base class, which also fits
 * the tabs, so callers can pass on tabs that may no longer lie on the outline.
 */
#include "elements/PathGeometry.h"

#include "cad2d/QtPoints.h"
#include "elements/JsonValues.h"

#include <optional>

namespace {

using NodeType = path::NodeType;

/// A stored path whose ends lie closer than this, in mm, is read as closed.
constexpr double ClosingTolerance = 0.001;

NodeType nodeTypeFromCode(int code)
{
    // Relies on MoveTo having the lowest code and Close the highest, with no gaps between. Any
    // other code is read as a line to the node's end.
    const bool known = code >= static_cast<int>(NodeType::MoveTo) && code <= static_cast<int>(NodeType::Close);
    return known ? static_cast<NodeType>(code) : NodeType::LineTo;
}

std::optional<path> nodesFromJson(const QJsonObject& json)
{
    const QPolygonF ends = polygonFromJson(json["points"].toArray());
    const QPolygonF controls1 = polygonFromJson(json["cp1"].toArray());
    const QPolygonF controls2 = polygonFromJson(json["cp2"].toArray());
    const QList<int> types = intListFromJson(json["point_type"].toArray());
    const QList<int> smooth = intListFromJson(json["smooth"].toArray());

    const qsizetype count = ends.size();
    // The five lists run in parallel, one entry per node, so unequal lengths cannot be matched up.
    // If all are missing, the lengths agree at 0 and the result is an empty path, not a failure.
    if (controls1.size() != count || controls2.size() != count || types.size() != count || smooth.size() != count)
        return std::nullopt;

    path nodes;
    for (qsizetype i = 0; i < count; ++i) {
        nodes.appendNode({.control1 = toPoint2d(controls1[i]),
                          .control2 = toPoint2d(controls2[i]),
                          .end = toPoint2d(ends[i]),
                          .type = nodeTypeFromCode(types[i]),
                          .smooth = smooth[i] != 0 ? path::Smooth::Symmetric : path::Smooth::Sharp});
    }
    return nodes;
}

void turnLinesIntoCubics(path& outline)
{
    // Starts at 1 because the first control point is the end of the node before. A line from (0,
    // 0) to (10, 0) gets the controls (0, 0) and (10, 0), so the cubic still draws the same
    // straight segment.
    for (qsizetype i = 1; i < outline.size(); ++i) {
        path::node& node = outline[i];
        if (node.type != NodeType::LineTo)
            continue;
        node.type = NodeType::CubicTo;
        node.control1 = outline.at(i - 1).end;
        node.control2 = node.end;
    }
}

} // namespace

PathGeometry::Ptr PathGeometry::create(const path& outline, const GeometryTabs& tabs)
{
    return std::make_shared<PathGeometry>(outline, tabs);
}

PathGeometry::Ptr PathGeometry::fromPoints(const std::vector<Point2d>& points)
{
    return fromPolyline(CPolyline2d(points));
}

PathGeometry::Ptr PathGeometry::fromPolyline(const CPolyline2d& polyline)
{
    return create(path(polyline));
}

PathGeometry::Ptr PathGeometry::fromPolygon(const QPolygonF& polygon)
{
    return create(path::fromPolygon(polygon));
}

PathGeometry::Ptr PathGeometry::fromJson(const QJsonObject& json)
{
    std::optional<path> outline = nodesFromJson(json);
    if (!outline)
        return nullptr;
    outline->closeIfEndsMeet(ClosingTolerance);
    turnLinesIntoCubics(*outline);
    // Comes after closing and conversion, so that it works on the final node types and control
    // points.
    outline->updateSmooth();

    const Point2d position = pointFromJson(json["position"].toArray());
    outline->translate(toQPointF(position));
    // The tabs move by the same offset as the nodes. Left behind, they could lie out of reach of
    // the translated outline and be dropped when create fits them.
    return create(*outline, transformTabs(QTransform::fromTranslate(position.x, position.y), tabsFromJson(json)));
}

PathGeometry::PathGeometry(const path& outline, const GeometryTabs& tabs)
{
    setOutline(outline, outline.toPainterPath(), nodeSnapPoints(outline), tabs);
}

bool PathGeometry::canClose(double tolerance) const
{
    const path& outline = nodePath();
    // A path of fewer than three nodes is not offered for closing, even when its ends coincide.
    return isOpen() && outline.size() >= 3 && outline.startPoint().Distance(outline.endPoint()) <= tolerance;
}

PathGeometry::Ptr PathGeometry::closedIfEndsMeet(double tolerance) const
{
    path outline = nodePath();
    // Null tells the caller that nothing changed, either because the path was closed already or
    // because its ends lie too far apart.
    if (outline.isClosed() || !outline.closeIfEndsMeet(tolerance))
        return nullptr;
    return create(outline, tabs());
}

bool PathGeometry::canJoin(const PathGeometry* first, const PathGeometry* second, double tolerance)
{
    // Accepts null for either path, so results of asPathGeometry can be passed in untested.
    return first && second && first->nodePath().canJoin(second->nodePath(), tolerance);
}

PathGeometry::Ptr PathGeometry::joined(const PathGeometry* first, const PathGeometry* second, double tolerance)
{
    if (!canJoin(first, second, tolerance))
        return nullptr;
    path outline = first->nodePath();
    outline.join(second->nodePath(), tolerance);

    GeometryTabs tabs = first->tabs();
    // The tabs of both paths are kept at their positions; the constructor then snaps them to the
    // joined outline and drops those out of reach.
    tabs.insert(tabs.end(), second->tabs().begin(), second->tabs().end());
    return create(outline, tabs);
}

QJsonObject PathGeometry::toJson() const
{
    return outlineToJson(Behavior::Path, Point2d());
}

ElementGeometryPtr PathGeometry::transformed(const QTransform& t) const
{
    return transformedPath(t);
}

ElementGeometryPtr PathGeometry::toPathGeometry() const
{
    // Already a path, so it returns itself where the base class would create a new one.
    return sharedFromThis();
}

bool PathGeometry::isOpen() const
{
    return !nodePath().isClosed();
}

QPolygonF PathGeometry::endPoints() const
{
    QPolygonF ends;
    // Gives either two points, start then end, or none: a closed path has no free ends, and a
    // single node makes no segment.
    if (isOpen() && nodePath().size() > 1)
        ends << toQPointF(nodePath().startPoint()) << toQPointF(nodePath().endPoint());
    return ends;
}

ElementGeometryPtr PathGeometry::copyWithTabs(const GeometryTabs& tabs) const
{
    return create(nodePath(), tabs);
}

const PathGeometry* asPathGeometry(const ElementGeometryPtr& geometry)
{
    // Null for an empty pointer as well as for another kind. The result does not own the geometry,
    // so `geometry` has to be kept alive while it is used.
    return dynamic_cast<const PathGeometry*>(geometry.get());
}

bool isClosedGeometry(const ElementGeometryPtr& geometry)
{
    const PathGeometry* pathGeometry = asPathGeometry(geometry);
    return !pathGeometry || !pathGeometry->isOpen();
}
