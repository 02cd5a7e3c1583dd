#pragma once

#include "view/SceneStyle.h"

#include <QGraphicsItem>
#include <QList>
#include <QPolygonF>

#include <vector>

/// The cuts of one toolpath, seen from above.
class ToolpathSceneItem : public QGraphicsItem, public NeedsPixelSize {
public:
    ToolpathSceneItem();

    void setContours(const QList<QPolygonF>& contours);
    /// A highlighted toolpath lies above the others.
    void setHighlighted(bool highlighted);

    void setPixelSize(double millimetres) override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    /// A short run of one contour's points, so that a repaint can skip most of a long contour.
    struct Stretch {
        QRectF box;
        const QPointF* points;
        int count;
    };

    QList<QPolygonF> m_contours;
    std::vector<Stretch> m_stretches;
    QRectF m_bounds;
    double m_pixelSize = 1.0;
    bool m_highlighted = false;
};
