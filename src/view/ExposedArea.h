#pragma once

#include <QRectF>

#include <vector>

class QPainter;
class QStyleOptionGraphicsItem;

/// The part of an item that a repaint has to draw. After a slanting pan that is two thin strips, while the exposed
/// rectangle that Qt reports is the box around both: the whole view.
class ExposedArea {
public:
    /// `margin` is in the item's units.
    ExposedArea(const QPainter& painter, const QStyleOptionGraphicsItem& option, double margin);

    bool meets(const QRectF& box) const;

private:
    std::vector<QRectF> m_rects;
};
