// The node path: to and from polylines, painter paths and text, and its transformations.

#include "cad2d/path.h"

#include "cad2d/Polygons.h"
#include "cad2d/QtPoints.h"
#include "foundation/Log.h"
#include "geometry/Bezier.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <fmt/format.h>

namespace {

using NodeType = path::NodeType;

constexpr double PolylineClosingGap = 0.001;
constexpr double PainterPathClosingGap = 0.01;
/// The squared length below which a segment is not drawn.
constexpr double InvisibleSquared = 1e-6;

/// Gathers the points of a path, halving curves until they are flat.
struct PathFlattener {
    // The suffix makes this the float nearest to 0.0025, widened to double. Without it the value,
    // and with it some flattened points, could differ slightly.
    static constexpr double tolerance = 0.0025F;
    // Splitting stops at depth 13, so one curve yields at most 2^13 = 8192 points.
    static constexpr int MaxDepth = 12;

    CPolyline2d points;

    void lineTo(Point2d point) { points.AddPoint(point); }
    // The curve starts at the last point gathered, so there must be one already.
    void cubicTo(const path::node& to) { subdivide({points.Last(), to.control1, to.control2, to.end}, 0); }
    void close() { lineTo(points.First()); }

    /// The control points decide: the middle of an S-curve lies on its chord although the curve does not.
    void subdivide(const CubicBezier& curve, int depth)
    {
        // The flatness test is skipped at depth 0, so even a straight cubic is halved once and
        // yields its middle and its end.
        if (depth > MaxDepth || (depth > 0 && BezierIsFlat(curve[0], curve[1], curve[2], curve[3], tolerance))) {
            lineTo(curve[3]);
            return;
        }
        const auto [first, second] = BezierSplit(curve, 0.5);
        subdivide(first, depth + 1);
        subdivide(second, depth + 1);
    }
};

bool isVisible(const path::node& segment, const Point2d& from)
{
    // Distances are compared squared: 1e-6 stands for a distance of 0.001.
    const auto isAway = [&](const Point2d& point) { return (point - from).Dot(point - from) >= InvisibleSquared; };
    // A curve that ends where it starts can still be a visible loop, so its handles count as well.
    return isAway(segment.end) ||
           (segment.type == NodeType::CubicTo && (isAway(segment.control1) || isAway(segment.control2)));
}

// Handles are mapped like end points. For an affine map this moves the whole curve exactly, with
// no need to flatten it.
template <typename Map>
void mapPoints(QList<path::node>& nodes, Map map)
{
    for (path::node& each : nodes) {
        each.control1 = map(each.control1);
        each.control2 = map(each.control2);
        each.end = map(each.end);
    }
}

} // namespace

path::path(const CPolyline2d& polyline)
{
    // One more than the points, for the closing mark. Closing moves the last point here and adds
    // no segment.
    nodes.reserve(polyline.Size() + 1);
    for (const Point2d& point : polyline) {
        if (isEmpty())
            moveTo(point);
        else
            lineTo(point);
    }
    closeIfEndsMeet(PolylineClosingGap);
}

path path::fromPolygon(const QPolygonF& polygon)
{
    return path(CPolyline2d(PolylineFromPolygon(polygon)));
}

std::vector<path> PathsFromPainterPath(const QPainterPath& painterPath)
{
    const auto pointAt = [&](int index) { return toPoint2d(painterPath.elementAt(index)); };
    std::vector<path> paths;
    for (int index = 0; index < painterPath.elementCount(); ++index) {
        const QPainterPath::Element element = painterPath.elementAt(index);
        // A painter path can hold several subpaths, while a path has one start, so each move opens
        // a new path.
        if (element.isMoveTo() || paths.empty()) {
            paths.emplace_back().moveTo(pointAt(index));
        } else if (element.isLineTo()) {
            // Lines become straight cubics, so that the resulting paths have handles throughout.
            paths.back().straightCubicTo(pointAt(index));
        } else if (element.isCurveTo() && index + 2 < painterPath.elementCount()) {
            // Qt stores a curve as three elements, first handle, second handle and end, while
            // cubicTo takes the end first. The index then skips the two extra elements.
            paths.back().cubicTo(pointAt(index + 2), pointAt(index), pointAt(index + 1));
            index += 2;
        }
    }
    // Whether the ends meet is known only when a subpath is complete.
    for (path& each : paths)
        each.closeIfEndsMeet(PainterPathClosingGap);
    return paths;
}

CPolyline2d path::toPolyline(double tolerance) const
{
    if (isEmpty())
        return {};
    PathFlattener flattener;
    // cubicTo reads the last point gathered and close() the first, so the list must not be empty
    // when the loop begins.
    flattener.lineTo(startPoint());
    for (const node& each : nodes) {
        switch (each.type) {
        case NodeType::MoveTo:
        case NodeType::LineTo:
        case NodeType::Reserved:
            flattener.lineTo(each.end);
            break;
        case NodeType::CubicTo:
            flattener.cubicTo(each);
            break;
        case NodeType::Close:
            flattener.close();
            break;
        }
    }
    // Curves are flattened to the fixed tolerance of PathFlattener. The caller's tolerance is
    // applied afterwards to thin the points, so a smaller one does not bring a finer curve.
    flattener.points.Simplify(tolerance);
    // A member of a local object is not moved by itself on return, so without std::move the points
    // would be copied.
    return std::move(flattener.points);
}

QPainterPath path::toPainterPath() const
{
    QPainterPath result;
    if (isEmpty())
        return result;
    // The last point really drawn, against which isVisible measures.
    Point2d current = startPoint();
    result.moveTo(toQPointF(current));
    for (const node& each : nodes) {
        if (each.isClose()) {
            result.closeSubpath();
            continue;
        }
        if (each.type == NodeType::MoveTo)
            result.moveTo(toQPointF(each.end));
        else if (!isVisible(each, current))
            continue;
        else if (each.type == NodeType::CubicTo)
            result.cubicTo(toQPointF(each.control1), toQPointF(each.control2), toQPointF(each.end));
        else
            result.lineTo(toQPointF(each.end));
        // Skipped segments do not get here, so tiny steps add up instead of vanishing: of three
        // steps of 0.0004 in a line, the first two are skipped, and the third, now 0.0012 away, is
        // drawn to its end.
        current = each.end;
    }
    return result;
}

QString path::toSvg(const QTransform& transform) const
{
    const auto text = [&](const Point2d& point) {
        const QPointF mapped = transform.map(toQPointF(point));
        // By default arg writes six significant digits, with a point as decimal sign in any
        // locale: 1234.567 becomes 1234.57.
        return QStringLiteral("%1 %2").arg(mapped.x()).arg(mapped.y());
    };
    QString commands;
    for (const node& each : nodes) {
        if (each.type == NodeType::MoveTo)
            commands += QStringLiteral("M%1 ").arg(text(each.end));
        else if (each.type == NodeType::LineTo)
            commands += QStringLiteral("L%1 ").arg(text(each.end));
        else if (each.type == NodeType::CubicTo)
            commands += QStringLiteral("C%1, %2, %3 ").arg(text(each.control1), text(each.control2), text(each.end));
        else if (each.isClose())
            commands += QStringLiteral("Z ");
    }
    return QStringLiteral("<path d=\"%1\" stroke=\"black\" stroke-width=\"1\" fill=\"none\" />").arg(commands);
}

// A cubic stays within the hull of its end points and handles, so the box holds the whole path but
// can be too large: from (0, 0) to (4, 0) with handles (1, 4) and (3, 4) the box is 4 high, the
// curve 3.
kr::Bounds path::controlBounds() const
{
    kr::Bounds bounds;
    const auto include = [&](const Point2d& point) { bounds.Include(Point(point.x, point.y, 0.0)); };
    for (const node& each : nodes) {
        if (each.type == NodeType::CubicTo) {
            include(each.control1);
            include(each.control2);
        }
        // The closing mark draws nothing, and its point need not lie on the path: setCircle leaves
        // it at the origin.
        if (!each.isClose())
            include(each.end);
    }
    return bounds;
}

void path::transform(const QTransform& transform)
{
    mapPoints(nodes, [&](const Point2d& point) { return toPoint2d(transform.map(toQPointF(point))); });
}

void path::translate(const QPointF& offset)
{
    mapPoints(nodes, [&](const Point2d& point) { return point + toPoint2d(offset); });
}

void path::rotate(double angle, const QPointF& centre)
{
    mapPoints(nodes, [&](const Point2d& point) { return RotatePoint(point, centre, angle); });
}

void path::scale(double factor, const Point2d& centre)
{
    // The centre is captured by value. By reference, a centre that is one of this path's own
    // points would change in the middle of the loop.
    mapPoints(nodes, [factor, centre](const Point2d& point) { return (point - centre) * factor + centre; });
}

Point2d RotatePoint(const Point2d& point, const QPointF& centre, double angle)
{
    return RotatePoint(point, toPoint2d(centre), angle);
}

// Writes a line per node under its index. Reserved nodes write none, so the numbers can have gaps.
void path::dump(const QString& title) const
{
    kr::LogInfo(fmt::format("--- Start Path {}---", title.toStdString()));
    for (int index = 0; index < count(); ++index) {
        const node& each = at(index);
        if (each.type == NodeType::MoveTo)
            kr::LogInfo(fmt::format("\t{}: MOVETO: {}, {}", index, each.end.x, each.end.y));
        else if (each.type == NodeType::LineTo)
            kr::LogInfo(fmt::format("\t{}: LINETO: {}, {}", index, each.end.x, each.end.y));
        else if (each.type == NodeType::CubicTo)
            kr::LogInfo(fmt::format("\t{}: CUBICTO: ({}, {}) ({}, {}) {}, {}", index, each.control1.x, each.control1.y,
                                    each.control2.x, each.control2.y, each.end.x, each.end.y));
        else if (each.isClose())
            kr::LogInfo(fmt::format("\t{}: CLOSE", index));
    }
}
