/*
 * Declares an item that holds one preview path with its color and fill, and a function that turns
 * polylines into a path for it.
 */
#pragma once

#include "geometry/CPolyline2d.h"
#include "view/SceneStyle.h"

#include <QGraphicsObject>
#include <QPainterPath>

#include <vector>

/// An outline that a command shows as a preview. Made by CADView::addTempItem.
class TempItem : public QGraphicsObject, public NeedsPixelSize {
    Q_OBJECT

public:
    TempItem(const QPainterPath& outline, const QColor& color);

    const QPainterPath& outline() const { return m_outline; }
    void setOutline(const QPainterPath& outline);
    // Filling replaces the stroke, so a filled outline has no line around it.
    void setFilled(bool filled);
    void setPixelSize(double millimetres) override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPainterPath m_outline;
    QColor m_color;
    double m_pixelSize = 1.0;
    bool m_filled = false;
};

// All polylines end up in one path, a subpath for each; empty ones are left out.
QPainterPath painterPathOf(const std::vector<CPolyline2d>& polylines);
