#pragma once

#include "commands/model/frames/DragRect.h"
#include "view/CADEventHandler.h"

/// A frame that needs no command to feed it the mouse: it makes itself the design view's event handler.
class TransformRect2 : public DragRect, public CADEventHandler {
    Q_OBJECT

public:
    explicit TransformRect2(CADView* view);

    /// Takes it out of the view at once and deletes it later, so this may be called from its own signals.
    void retire();

    bool handleMouseEvent(CADMouseEvent& event) override;
    bool handleKeyEvent(KeyAction action, int key, Qt::KeyboardModifiers modifiers) override;
    void onRemoved() override;

signals:
    /// A press missed the frame.
    void clickedAway();

private:
    bool onPress(CADMouseEvent& event);
    bool onMove(CADMouseEvent& event);
    bool onRelease(CADMouseEvent& event);
    void abortDrag();

    DragTargetPtr m_drag;
    /// Set until the pointer has left the press far enough for a drag.
    std::optional<QPoint> m_pressPos;
    bool m_handlesView = true;
};
