#pragma once

#include "elements/ElementGeometry.h"

#include <QBrush>
#include <QGraphicsItem>

#include <vector>

/// Fills what the outlines of one layer enclose with wood grain, so that parts and holes can be told apart.
class LayerItem : public QGraphicsItem {
public:
    LayerItem();

    void setGeometries(const std::vector<ElementGeometryPtr>& geometries);

    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    std::vector<ElementGeometryPtr> m_geometries;
    std::vector<QRectF> m_boxes;
    QRectF m_bounds;
    QBrush m_brush;
};
