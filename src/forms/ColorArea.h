#pragma once

#include <QColor>
#include <QWidget>

/// A square colour swatch that can be clicked. Presses also reach its parents, so that a list still selects its row.
class ColorArea : public QWidget {
    Q_OBJECT

public:
    ColorArea(QWidget* parent, int red, int green, int blue, int size);

    QSize sizeHint() const override { return {m_size, m_size}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    int m_size;
    bool m_pressed = false;
};
