/*
 * Paints the stock as a white rectangle with an outline and an optional grid, filling and ruling
 * just the exposed part. The pixel size set from outside widens the bounds for the outline and
 * keeps the grid lines from crowding when zoomed out.
 */
#include "view/StockItem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace {

constexpr QColor EdgeColor(140, 148, 158);
constexpr QColor GridColor(229, 233, 239);
constexpr double ClosestGridPixels = 6.0;

} // namespace

StockItem::StockItem()
{
    setZValue(SceneZ::Stock);
    // Without this flag Qt passes the whole bounding rectangle as exposedRect.
    setFlag(ItemUsesExtendedStyleOption);
}

void StockItem::setSize(const QSizeF& size)
{
    prepareGeometryChange();
    m_rect = QRectF({}, size).normalized();
}

void StockItem::setGrid(double spacing, bool visible)
{
    m_gridSpacing = spacing;
    // The spacing must be positive here, since paintGrid() doubles it until it is wide enough and
    // would never get there from zero.
    m_gridVisible = visible && spacing > 0;
    update();
}

void StockItem::setPixelSize(double millimetres)
{
    prepareGeometryChange();
    m_pixelSize = millimetres;
}

QRectF StockItem::boundingRect() const
{
    return grown(m_rect, m_pixelSize);
}

void StockItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const QRectF area = m_rect & grown(option->exposedRect, m_pixelSize);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(area, Qt::white);
    if (m_gridVisible)
        paintGrid(*painter, area);
    painter->setPen(cosmeticPen(EdgeColor));
    painter->drawRect(m_rect);
}

void StockItem::paintGrid(QPainter& painter, const QRectF& area) const
{
    double step = m_gridSpacing;
    // With a spacing of 1 and 0.5 mm to a pixel, lines must be 3 mm apart, so the step goes 1, 2,
    // 4.
    while (step < ClosestGridPixels * m_pixelSize)
        step *= 2;

    QList<QLineF> lines;
    // Counting whole steps from the origin puts the lines in the same places whichever part is
    // exposed: from 7 with a step of 4, the first is at 8.
    for (double i = std::ceil(area.left() / step); i * step < area.right(); ++i)
        lines.emplace_back(i * step, area.top(), i * step, area.bottom());
    for (double i = std::ceil(area.top() / step); i * step < area.bottom(); ++i)
        lines.emplace_back(area.left(), i * step, area.right(), i * step);
    painter.setPen(cosmeticPen(GridColor));
    painter.drawLines(lines);
}
