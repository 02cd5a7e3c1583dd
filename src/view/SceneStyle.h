#pragma once

// What the items of the design scene have in common: their stacking, their colours and their sizes in pixels.

#include <QColor>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPen>
#include <QRectF>

/// Stacking values, bottom first.
namespace SceneZ {
inline constexpr double Stock = 100;
inline constexpr double Background = 200;
inline constexpr double Relief = 250;
inline constexpr double LayerFill = 276;
inline constexpr double Outlines = 280;
inline constexpr double Toolpaths = 285;
inline constexpr double ProgramZero = 288;
inline constexpr double Temporary = 290;
inline constexpr double Editor = 300;
inline constexpr double Bounds = 315;
inline constexpr double SnapMark = 400;
} // namespace SceneZ

/// For an item with parts of a fixed size on screen. The view tells it the size of a pixel after every zoom;
/// whoever makes the item gives it the first one.
class NeedsPixelSize {
public:
    virtual ~NeedsPixelSize() = default;
    virtual void setPixelSize(double millimetres) = 0;
};

/// The colour of what is selected.
inline QColor highlightColor()
{
    return {255, 102, 0};
}

/// A pen whose width is in pixels.
inline QPen cosmeticPen(const QColor& color, double width = 1.0, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(color, width, style);
    pen.setCosmetic(true);
    return pen;
}

inline QRectF grown(const QRectF& rect, double margin)
{
    return rect.adjusted(-margin, -margin, margin, margin);
}

inline QRectF squareAround(const QPointF& center, double halfSide)
{
    return grown(QRectF(center, center), halfSide);
}

/// Unlike QRectF::intersects, this holds for boxes without width or height too, such as that of a level line.
inline bool boxesMeet(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

/// The bounding rectangle of an item that may draw anywhere, and finds by itself what is exposed.
inline QRectF everywhere(const QGraphicsItem& item)
{
    const QGraphicsScene* scene = item.scene();
    return scene && !scene->views().isEmpty() ? scene->views().constFirst()->sceneRect() : QRectF();
}
