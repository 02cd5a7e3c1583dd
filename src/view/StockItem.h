/*
 * Keeps the stock's rectangle, which has a corner at the item's origin, and the grid settings that
 * its painting reads.
 */
#pragma once

#include "view/SceneStyle.h"

#include <QGraphicsItem>

/// The stock seen from above, with the grid on it.
class StockItem : public QGraphicsItem, public NeedsPixelSize {
public:
    StockItem();

    void setSize(const QSizeF& size);
    // A spacing of zero or less hides the grid, whatever `visible` says.
    void setGrid(double spacing, bool visible);

    void setPixelSize(double millimetres) override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void paintGrid(QPainter& painter, const QRectF& area) const;

    QRectF m_rect;
    double m_gridSpacing = 1.0;
    double m_pixelSize = 1.0;
    bool m_gridVisible = false;
};
