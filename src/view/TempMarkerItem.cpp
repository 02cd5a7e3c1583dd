/*
 * Paints a circle, and a label to its right, in screen pixels around the item's position.
 * boundingRect() and paint() both take the label's place from textRect(), so the two can't
 * disagree.
 */
#include "view/TempMarkerItem.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr double PenPixels = 2.0;

} // namespace

TempMarkerItem::TempMarkerItem(const QPointF& position, double radius, const QColor& color)
    : m_radius(radius), m_color(color)
{
    setFlag(ItemIgnoresTransformations);
    setZValue(SceneZ::Temporary);
    setPos(position);
}

void TempMarkerItem::setHighlighted(bool highlighted)
{
    // exchange() returns the old state, so setting the same state again causes no repaint.
    if (std::exchange(m_highlighted, highlighted) != highlighted)
        update();
}

void TempMarkerItem::setText(const QString& text)
{
    prepareGeometryChange();
    m_text = text;
}

void TempMarkerItem::onColorChanged(const QColor& color)
{
    m_color = color;
    update();
}

QRectF TempMarkerItem::boundingRect() const
{
    // Without a label textRect() is null and the union is the circle's square alone.
    return grown(squareAround({}, m_radius) | textRect(), PenPixels);
}

void TempMarkerItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(cosmeticPen(m_color, PenPixels));
    painter->setBrush(m_highlighted ? QBrush(m_color) : QBrush());
    painter->drawEllipse(QPointF(), m_radius, m_radius);
    painter->setFont(QFont());
    painter->drawText(textRect(), Qt::TextDontClip, m_text);
}

QRectF TempMarkerItem::textRect() const
{
    if (m_text.isEmpty())
        return {};
    const QSizeF size = QFontMetricsF(QFont()).size(0, m_text);
    // For a radius of 5 and a label 16 high, the text starts at (9, -8), which centers it
    // vertically on the point.
    return {QPointF(m_radius + 2 * PenPixels, -size.height() / 2), size};
}
