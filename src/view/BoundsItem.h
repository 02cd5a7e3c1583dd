#pragma once

#include "elements/SnapPoint.h"
#include "view/SceneStyle.h"

#include <QGraphicsObject>

#include <array>
#include <optional>

class CADView;

/// A dashed box with eight handles and a centre mark. It joins the view's scene at once, and leaves when deleted.
class BoundsItem : public QGraphicsObject, public NeedsPixelSize {
    Q_OBJECT

public:
    struct Handle {
        QPointF position;
        QPointF opposite;
        QPoint axes; ///< 1 for each direction in which dragging the handle changes the size
    };

    explicit BoundsItem(CADView* view);

    QRectF rect() const { return m_rect; }
    void setRect(const QRectF& rect);
    /// The centre mark is placed apart from the box.
    QPointF center() const { return m_center; }
    void setCenter(const QPointF& center);
    bool centerHidden() const { return m_centerHidden; }
    void setCenterHidden(bool hidden);

    /// The centre unless it is hidden, the corners, and the middles of the sides.
    QList<SnapPoint> anchorPoints() const;
    /// The first handle within `reach`; the middles of the sides come before the corners.
    std::optional<Handle> handleNear(const QPointF& pos, double reach) const;
    /// The axes of the handle within the view's snap distance; both when there is none.
    QPoint handleAt(const QPointF& pos) const;
    /// The point across from the handle within the view's snap distance.
    std::optional<QPointF> oppositeHandle(const QPointF& pos) const;

    void setPixelSize(double millimetres) override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    std::array<Handle, 8> handles() const;

    const CADView* m_view;
    QRectF m_rect;
    QPointF m_center;
    double m_pixelSize;
    bool m_centerHidden = false;
};
