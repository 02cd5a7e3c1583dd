#pragma once

#include "elements/DocElementEx.h"

#include <QColor>

class QPainter;

/// How one element looks in the design view, and where a click finds it.
///
/// A design may have tens of thousands of elements, so these are plain values that one scene item draws.
class ElementItem {
public:
    enum class Selection { None, Selected, Primary };

    explicit ElementItem(DocElementExPtr element);

    const DocElementExPtr& element() const { return m_element; }
    /// Reads the element's geometry and layer again.
    void refresh();
    void setSelection(Selection selection) { m_selection = selection; }

    bool isSelected() const { return m_selection != Selection::None; }
    bool isVisible() const { return m_visible; }
    bool isSelectable() const { return m_visible && !m_locked; }

    /// The box of the outline and of the points that one can snap to.
    const QRectF& extent() const { return m_extent; }
    /// The outline's box with room for the pen and the marks.
    QRectF boundingRect(double pixelSize) const;
    /// The distance to the outline or to a clickable centre point.
    double distanceTo(const QPointF& point) const;
    /// Whether the outline itself enters `rect`.
    bool touches(const QRectF& rect) const;

    /// Marks have their size at `pixelSize` millimetres per pixel. Leaves the painter's pen changed.
    /// On a printer, a pixel takes several of the device's dots.
    void paint(QPainter& painter, double pixelSize, double dotsPerPixel = 1.0) const;

    /// How far the pen and the marks can reach beyond the outline.
    static constexpr double MarginPixels = 10.0;

private:
    QColor color() const;
    void paintMarks(QPainter& painter, double pixelSize, double dotsPerPixel) const;

    DocElementExPtr m_element;
    ElementGeometryPtr m_geometry;
    QRectF m_extent;
    QRgb m_layerColor = 0;
    Selection m_selection = Selection::None;
    bool m_visible = true;
    bool m_locked = false;
    bool m_open = false;
};
