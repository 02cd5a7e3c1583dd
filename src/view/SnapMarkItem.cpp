/*
 * Draws a mark at the snapped point: a cross for the grid, a circle for a center, a triangle for a
 * midpoint or an edge, and a square for other kinds.
 */
#include "view/SnapMarkItem.h"

#include "view/SceneStyle.h"

#include <QPainter>

namespace {

constexpr double Reach = 6.0;
constexpr QColor MarkColor(0, 140, 90);

} // namespace

SnapMarkItem::SnapMarkItem()
{
    // Makes the item's units screen pixels, so the mark keeps its size at any zoom.
    setFlag(ItemIgnoresTransformations);
    setZValue(SceneZ::SnapMark);
    hide();
}

void SnapMarkItem::setSnapPoint(const SnapPoint& point)
{
    setVisible(point.isValid());
    if (!point.isValid())
        return;
    m_kind = point.kind;
    setPos(point.position);
    // The kind can change while the position stays, and then setPos() alone would not repaint.
    update();
}

QRectF SnapMarkItem::boundingRect() const
{
    // The margin leaves room for the pen's width outside the shape.
    return squareAround({}, Reach + 2);
}

void SnapMarkItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(cosmeticPen(MarkColor, 1.5));
    switch (m_kind) {
    case SnapKind::Grid:
        painter->drawLine(QLineF(-Reach, 0, Reach, 0));
        painter->drawLine(QLineF(0, -Reach, 0, Reach));
        break;
    case SnapKind::Center:
        painter->drawEllipse(QPointF(), Reach, Reach);
        break;
    case SnapKind::Midpoint:
    case SnapKind::Edge:
        painter->drawPolygon(QPolygonF({{0, -Reach}, {Reach, Reach * 0.7}, {-Reach, Reach * 0.7}}));
        break;
    default:
        painter->drawRect(squareAround({}, Reach - 1));
    }
}
