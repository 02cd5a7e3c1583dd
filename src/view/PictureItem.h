#pragma once

#include <QGraphicsItem>
#include <QImage>

/// A picture, upright in the scene, that reaches right and up from the item's position.
class PictureItem : public QGraphicsItem {
public:
    /// The picture is stretched to `size`.
    void setPicture(const QImage& image, const QSizeF& size);
    const QImage& image() const { return m_image; }

    QRectF boundingRect() const override { return {QPointF(), m_size}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QImage m_image;
    QSizeF m_size;
};
