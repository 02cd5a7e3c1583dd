#pragma once

#include "elements/SnapPoint.h"
#include "view/DragTarget.h"
#include "view/SceneStyle.h"

#include <QGraphicsObject>
#include <QTransform>

#include <optional>

class CADView;

/// A frame in the design view by which the user moves, turns and resizes something. Dragging its inside moves it, its
/// round handle turns it, and its corners act as the mode says. Only the frame follows the pointer: its owner reads
/// handleTransform() when the drag ends, and places the frame again.
class DragRect : public QGraphicsObject, public NeedsPixelSize {
    Q_OBJECT

public:
    enum class Mode { Move, Scale, Rotate };

    /// It joins the view's scene, hidden until it is placed, and leaves when deleted.
    explicit DragRect(CADView* view);

    void setMode(Mode mode);
    /// Shows the frame around `rect` as `placement` maps it into the design.
    void setFrame(const QRectF& rect, const QTransform& placement);
    QTransform placement() const { return m_placement; }
    /// What the present or latest drag applies after the placement.
    QTransform handleTransform() const { return m_handleTransform; }

    QList<SnapPoint> handleSnapPoints() const;
    /// Null for a press that misses the frame. The frame must outlive the target.
    DragTargetPtr handleBeginDrag(const CADMouseEvent& press);
    /// Sets the view's cursor and highlights the handle under the point.
    void hover(const QPointF& point);

    void setPixelSize(double millimetres) override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void endDrag();

protected:
    CADView* view() const { return m_view; }

private:
    /// The four corners, counter-clockwise from the rectangle's origin, and then the rotation handle.
    QPolygonF handles() const;
    std::optional<int> handleAt(const QPointF& point) const;
    bool encloses(const QPointF& point) const;
    Mode modeOf(int handle) const;
    void setHandleTransform(const QTransform& transform);

    CADView* m_view;
    QRectF m_rect;
    QTransform m_placement;
    QTransform m_handleTransform;
    Mode m_mode = Mode::Move;
    std::optional<int> m_highlighted;
    double m_pixelSize;
};
