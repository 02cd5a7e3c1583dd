#pragma once

#include "elements/SnapPoint.h"

#include <QGraphicsItem>

/// Shows where the pointer has snapped, and by its shape to what.
class SnapMarkItem : public QGraphicsItem {
public:
    SnapMarkItem();

    /// An invalid point hides the mark.
    void setSnapPoint(const SnapPoint& point);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    SnapKind m_kind = SnapKind::None;
};
