#pragma once

#include "view/SceneStyle.h"

#include <QGraphicsObject>

/// A small circle, of a fixed size on screen, by which a command marks a point. Made by CADView::addTempMarker,
/// and moved with setPos().
class TempMarkerItem : public QGraphicsObject {
    Q_OBJECT

public:
    /// `radius` is in pixels.
    TempMarkerItem(const QPointF& position, double radius, const QColor& color);

    /// A highlighted marker is filled.
    void setHighlighted(bool highlighted);
    /// A label beside the circle.
    void setText(const QString& text);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

public slots:
    void onColorChanged(const QColor& color);

private:
    QRectF textRect() const;

    double m_radius;
    QColor m_color;
    QString m_text;
    bool m_highlighted = false;
};
