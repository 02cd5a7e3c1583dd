/*
 * Turns the shapes of a drawing into lists of points and joins the open ones. joinedPolygons has
 * polygonsByLayer flatten the subpaths and sort them by layer, then joins within each layer before
 * it joins across them. flattenSubpath passes its nodes in order to appendNode, which starts each
 * from the last point so far, or from the origin if there is none; the helpers therefore append
 * where a piece ends and leave out where it starts.
 */
#include "files/DxfPolygons.h"

#include "cad2d/EllipticalArc.h"
#include "cad2d/Polygons.h"
#include "cad2d/QtPoints.h"
#include "geometry/Angles.h"
#include "geometry/Bezier.h"
#include "geometry/ClipperPaths.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Flatness = 0.001;
constexpr int DeepestSplit = 12;
constexpr double Negligible = 1e-6;
constexpr int FewestArcSteps = 4;
constexpr int MostArcSteps = 4096;
constexpr double TouchingGap = 0.001;
constexpr double GapWithinLayer = 0.005;

// Halves the curve until a piece is flat and appends the end of that piece. The depth limit bounds
// a curve that never tests as flat to 2^12 = 4096 points.
void appendCubic(QPolygonF& polygon, const CubicBezier& curve, int depth = 0)
{
    if (depth == DeepestSplit || BezierIsFlat(curve[0], curve[1], curve[2], curve[3], Flatness)) {
        polygon.append(toQPointF(curve[3]));
        return;
    }
    const auto [first, second] = BezierSplit(curve, 0.5);
    appendCubic(polygon, first, depth + 1);
    appendCubic(polygon, second, depth + 1);
}

// A chord over the angle a strays from a circle of radius r by r(1 - cos(a/2)); equating that with
// Flatness gives the step. Radius 10 and a full turn give a step of about 0.0283, hence 223 steps.
int stepCount(const EllipticalArc& arc)
{
    // Below a radius of 0.0005 the difference drops under -1, where acos has no value.
    const double step = 2.0 * std::acos(std::max(-1.0, 1.0 - Flatness / std::max(arc.rx, arc.ry)));
    const double steps = std::ceil(std::abs(arc.sweep) / step);
    // Compared before the cast, since a huge radius can round the step to zero and make the count
    // infinite, which no int can hold.
    return steps < MostArcSteps ? std::max(static_cast<int>(steps), FewestArcSteps) : MostArcSteps;
}

void appendArc(QPolygonF& polygon, const Point2d& from, const Point2d& to, const DxfPathNode::Arc& shape)
{
    if (std::abs(from.x - to.x) < Negligible && std::abs(from.y - to.y) < Negligible)
        return;
    if (shape.radiusX >= Negligible && shape.radiusY >= Negligible) {
        const EllipticalArc ellipse{{}, shape.radiusX, shape.radiusY, kr::DegreesToRadians(shape.rotation)};
        const EllipticalArc arc = centredArc(from, to, ellipse, shape.largeArc, shape.sweep);
        const int steps = stepCount(arc);
        for (int i = 1; i < steps; ++i)
            polygon.append(toQPointF(arc.pointAt(arc.start + i * arc.sweep / steps)));
    }
    // The given end rather than a computed one, so that rounding opens no gap before the next
    // node. If a radius is close to zero, this draws a straight line.
    polygon.append(toQPointF(to));
}

void appendNode(QPolygonF& polygon, const Point2d& from, const DxfPathNode& node)
{
    switch (node.kind) {
    case DxfPathNode::Kind::MoveTo:
    case DxfPathNode::Kind::LineTo:
        return polygon.append(toQPointF(node.end));
    case DxfPathNode::Kind::CubicTo:
        return appendCubic(polygon, {from, node.control1, node.control2, node.end});
    case DxfPathNode::Kind::QuadTo:
        // The same curve as a cubic: with ends 0 and 6 and control 3, the new controls are 2 and
        // 4.
        return appendCubic(
            polygon, {from, (from + node.control1 * 2.0) / 3.0, (node.end + node.control1 * 2.0) / 3.0, node.end});
    case DxfPathNode::Kind::ArcTo:
        return appendArc(polygon, from, node.end, node.arc);
    case DxfPathNode::Kind::Close:
        return;
    }
}

bool isUsable(const QPolygonF& polygon)
{
    // NaN fails these comparisons too, so it also rules a polygon out.
    return polygon.size() >= 2 && std::ranges::all_of(polygon, [](const QPointF& point) {
               return std::abs(point.x()) <= kr::MaxCoordinate && std::abs(point.y()) <= kr::MaxCoordinate;
           });
}

/// In the order in which the layers first occur.
std::vector<DxfPolygons> polygonsByLayer(const DxfGroup& root)
{
    std::vector<DxfPolygons> layers;
    QHash<QString, std::size_t> indexes;
    for (const DxfNode& child : root.children) {
        const auto* shape = std::get_if<DxfShape>(&child);
        if (!shape)
            continue;
        if (!indexes.contains(shape->layer)) {
            indexes.insert(shape->layer, layers.size());
            layers.emplace_back();
        }
        // Looked up by index, because adding a layer may move the others in memory.
        DxfPolygons& layer = layers[indexes.value(shape->layer)];
        for (const DxfSubpath& subpath : shape->subpaths) {
            if (const QPolygonF polygon = flattenSubpath(subpath); isUsable(polygon))
                (subpath.closed ? layer.closed : layer.open).append(polygon);
        }
    }
    return layers;
}

} // namespace

QPolygonF flattenSubpath(const DxfSubpath& subpath)
{
    QPolygonF polygon;
    for (const DxfPathNode& node : subpath.nodes)
        appendNode(polygon, polygon.isEmpty() ? Point2d() : toPoint2d(polygon.last()), node);
    return polygon;
}

DxfPolygons joinedPolygons(const DxfDrawing& drawing)
{
    DxfPolygons all;
    for (DxfPolygons& layer : polygonsByLayer(drawing.root)) {
        // The narrow pass comes first, so that ends that touch are paired before the wider gap
        // offers them other partners.
        JoinOpenVectors(layer.open, layer.closed, TouchingGap);
        JoinOpenVectors(layer.open, layer.closed, GapWithinLayer);
        all.closed += layer.closed;
        all.open += layer.open;
    }
    JoinOpenVectors(all.open, all.closed, TouchingGap);
    return all;
}
