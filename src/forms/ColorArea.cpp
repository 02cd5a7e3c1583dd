/*
 * Paints a square in one colour and reports a click when a press is followed by a release inside
 * the widget.
 */
#include "forms/ColorArea.h"

#include <QMouseEvent>
#include <QPainter>

ColorArea::ColorArea(QWidget* parent, int red, int green, int blue, int size)
    : QWidget(parent), m_color(red, green, blue), m_size(size)
{
}

void ColorArea::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    event->ignore();
}

void ColorArea::mouseReleaseEvent(QMouseEvent* event)
{
    // The flag is cleared by a release outside too, so that a later release needs a new press.
    if (std::exchange(m_pressed, false) && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ColorArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(m_color);
    painter.drawRect(0, 0, m_size, m_size);
}
