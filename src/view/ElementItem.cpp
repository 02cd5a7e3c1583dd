/*
 * Keeps what drawing and hit testing need of one element: its geometry, layer state and extent,
 * copied by refresh(). These stay as they were until refresh() runs again, so it has to follow
 * each change of the element's geometry or layer. paint() draws the outline and, when the shape is
 * large enough on screen, its marks; distanceTo() and touches() answer for clicks and bands.
 */
#include "view/ElementItem.h"

#include "cad2d/QtPoints.h"
#include "view/SceneStyle.h"

#include <QPainter>

#include <algorithm>
#include <limits>

namespace {

constexpr QColor OpenVectorColor(255, 0, 255);
constexpr QColor TabColor(0, 110, 220);
constexpr double EndMarkPixels = 2.5;
constexpr double TabMarkPixels = 6.0;
/// On anything smaller, wide pens and marks would only hide the shape, at many times the cost.
constexpr double SmallestDetailedPixels = 12.0;

// QRectF::united would ignore a lone point, whose rectangle is null, so the edges are moved by
// hand.
QRectF including(const QRectF& rect, const QPointF& p)
{
    return {QPointF(std::min(rect.left(), p.x()), std::min(rect.top(), p.y())),
            QPointF(std::max(rect.right(), p.x()), std::max(rect.bottom(), p.y()))};
}

// Once the boxes meet, the segment misses only if all four corners lie strictly on one side of its
// line. For the rectangle from (0, 0) to (10, 10), the segment from (8, -4) to (14, 2) passes the
// box test, but the corners give 72, 12, 132 and 72: no entry. A zero means touching, which
// counts.
bool segmentEnters(const QPointF& a, const QPointF& b, const QRectF& rect)
{
    if (!boxesMeet(QRectF(a, b).normalized(), rect))
        return false;
    const auto side = [&](const QPointF& p) {
        return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
    };
    const auto [least, most] =
        std::minmax({side(rect.topLeft()), side(rect.topRight()), side(rect.bottomLeft()), side(rect.bottomRight())});
    return least <= 0 && most >= 0;
}

} // namespace

ElementItem::ElementItem(DocElementExPtr element) : m_element(std::move(element))
{
    refresh();
}

void ElementItem::refresh()
{
    const Layer layer = m_element->layer();
    m_layerColor = qRgb(layer.red, layer.green, layer.blue);
    m_visible = layer.visible;
    m_locked = layer.locked;

    m_geometry = m_element->geometry();
    m_open = !isClosedGeometry(m_geometry);
    m_extent = m_geometry->boundingRect();
    QList<SnapPoint> snapPoints;
    m_geometry->appendSnapPoints(snapPoints);
    for (const SnapPoint& point : snapPoints)
        m_extent = including(m_extent, point.position);
}

QRectF ElementItem::boundingRect(double pixelSize) const
{
    return grown(m_geometry->boundingRect(), MarginPixels * pixelSize);
}

double ElementItem::distanceTo(const QPointF& point) const
{
    // A negative result stands for no distance, and must not win as the smallest.
    const double toOutline = m_geometry->distanceTo(point);
    double distance = toOutline < 0 ? std::numeric_limits<double>::infinity() : toOutline;
    QPolygonF centers;
    m_geometry->appendCenterPoints(centers);
    for (const QPointF& center : centers)
        distance = std::min(distance, QLineF(center, point).length());
    return distance;
}

bool ElementItem::touches(const QRectF& rect) const
{
    std::vector<CPolyline2d> polylines;
    m_geometry->appendPolylines(polylines);
    return std::ranges::any_of(polylines, [&](const CPolyline2d& polyline) {
        const auto enters = [&](const Point2d& a, const Point2d& b) {
            return segmentEnters(toQPointF(a), toQPointF(b), rect);
        };
        // Used for its pairs of neighbours: each is one segment, and the search stops at the first
        // that enters. A rectangle wholly inside a closed shape meets no segment and so does not
        // touch it.
        return std::ranges::adjacent_find(polyline.Points(), enters) != polyline.Points().end();
    });
}

QColor ElementItem::color() const
{
    if (isSelected())
        return highlightColor();
    return m_open ? OpenVectorColor : QColor(m_layerColor);
}

void ElementItem::paint(QPainter& painter, double pixelSize, double dotsPerPixel) const
{
    const bool detailed = std::max(m_extent.width(), m_extent.height()) >= SmallestDetailedPixels * pixelSize;
    const double width = dotsPerPixel * (detailed && (isSelected() || m_open) ? 2.0 : 1.0);
    const Qt::PenStyle style = detailed && m_selection == Selection::Primary ? Qt::DotLine : Qt::SolidLine;
    const QPen& current = painter.pen();
    // Neighbours that look alike share one pen. Comparing with the painter's own pen also notices
    // the one that paintMarks() left behind.
    if (!current.isCosmetic() || current.color() != color() || current.widthF() != width || current.style() != style)
        painter.setPen(cosmeticPen(color(), width, style));
    painter.drawPath(m_geometry->painterPath());
    if (detailed)
        paintMarks(painter, pixelSize, dotsPerPixel);
}

void ElementItem::paintMarks(QPainter& painter, double pixelSize, double dotsPerPixel) const
{
    for (const QPointF& end : m_geometry->endPoints())
        painter.fillRect(squareAround(end, EndMarkPixels * pixelSize), color());

    for (const GeometryTab& tab : m_geometry->tabs()) {
        const QRectF square = squareAround(toQPointF(tab.pos), TabMarkPixels * pixelSize);
        painter.setPen(cosmeticPen(TabColor, 1.5 * dotsPerPixel));
        painter.drawRect(square);
        painter.drawLine(square.topLeft(), square.bottomRight());
        painter.drawLine(square.bottomLeft(), square.topRight());
    }
}
