/*
 * Paints a preview path, stroked at a constant width on screen or filled, and builds such paths
 * from polylines. The pixel size serves the bounds alone: the pen covers more of the scene as the
 * view zooms out.
 */
#include "view/TempItem.h"

#include "cad2d/QtPoints.h"

#include <QPainter>

namespace {

constexpr double PenPixels = 2.0;
/// Qt strokes a pen wider than one pixel many times more slowly.
constexpr int MostElementsForWidePen = 20000;

} // namespace

TempItem::TempItem(const QPainterPath& outline, const QColor& color) : m_outline(outline), m_color(color)
{
    setZValue(SceneZ::Temporary);
}

void TempItem::setOutline(const QPainterPath& outline)
{
    // Must come before the change, while boundingRect() still gives the area that the scene has to
    // clear.
    prepareGeometryChange();
    m_outline = outline;
}

void TempItem::setFilled(bool filled)
{
    m_filled = filled;
    update();
}

void TempItem::setPixelSize(double millimetres)
{
    prepareGeometryChange();
    m_pixelSize = millimetres;
}

QRectF TempItem::boundingRect() const
{
    // The control points enclose every curve of the path and are quicker to bound than the curves
    // themselves.
    return grown(m_outline.controlPointRect(), PenPixels * m_pixelSize);
}

void TempItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_filled) {
        painter->fillPath(m_outline, m_color);
        return;
    }
    painter->setPen(cosmeticPen(m_color, m_outline.elementCount() > MostElementsForWidePen ? 1.0 : PenPixels));
    painter->drawPath(m_outline);
}

QPainterPath painterPathOf(const std::vector<CPolyline2d>& polylines)
{
    QPainterPath result;
    for (const CPolyline2d& polyline : polylines) {
        const auto& points = polyline.Points();
        // front() below needs at least one point.
        if (points.empty())
            continue;
        result.moveTo(toQPointF(points.front()));
        for (std::size_t i = 1; i < points.size(); ++i)
            result.lineTo(toQPointF(points[i]));
        // Adds the side from the last point back to the first.
        if (polyline.IsClosed())
            result.closeSubpath();
    }
    return result;
}
