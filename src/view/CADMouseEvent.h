#pragma once

#include "elements/SnapPoint.h"

#include <QPointF>

class CADView;

/// Whether the pointer may snap to the selected elements. While they are being dragged it must not.
enum class SnapToSelection { Include, Exclude };

/// A mouse event of the design view. Scene positions are millimetres, with the y axis up.
struct CADMouseEvent {
    enum class Type { Press, Move, Release, DoubleClick };

    /// Snaps the scene position, has the view mark the snap point, and returns the new `snappedPos`.
    QPointF snap(SnapToSelection selection = SnapToSelection::Include);
    /// Whether the unsnapped position is within the view's snap distance of `point`.
    bool isNear(const QPointF& point) const;

    bool shift() const { return modifiers.testFlag(Qt::ShiftModifier); }
    bool control() const { return modifiers.testFlag(Qt::ControlModifier); }

    Type type = Type::Move;
    CADView* view = nullptr;
    Qt::MouseButton button = Qt::NoButton; ///< the one that changed
    Qt::MouseButtons buttons;              ///< those held afterwards
    Qt::KeyboardModifiers modifiers;
    QPoint viewPos; ///< pixels in the viewport
    QPoint globalPos;
    QPointF scenePos;
    QPointF snappedPos;  ///< `scenePos` until snap() finds something
    SnapPoint snapPoint; ///< what snap() found
    double pixelSize = 1.0;
};
