/*
 * Draws an image stretched to a size in millimetres.
 */
#include "view/PictureItem.h"

#include <QPainter>

void PictureItem::setPicture(const QImage& image, const QSizeF& size)
{
    prepareGeometryChange();
    m_image = image;
    m_size = size;
    update();
}

void PictureItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Maps y to height - y, so the image's first row lands at the upper end.
    painter->translate(0, m_size.height());
    painter->scale(1, -1);
    painter->drawImage(boundingRect(), m_image);
}
