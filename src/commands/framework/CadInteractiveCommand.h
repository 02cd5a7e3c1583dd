#pragma once

#include "commands/framework/CadCommandEx.h"
#include "elements/SnapPoint.h"
#include "view/CADMouseEvent.h"
#include "view/DragTarget.h"

#include <QList>
#include <QPointF>

#include <optional>

/// A command that works with the mouse. It turns the design view's events, snapped, into hovers, clicks and drags.
/// A hook that returns true consumes the event; otherwise the view goes on to select and pan as usual.
class CadInteractiveCommand : public CadCommandEx {
    Q_OBJECT

public:
    using CadCommandEx::CadCommandEx;

    bool mouseEvent(CADMouseEvent& event) override;
    bool hasUnrecordedChanges() const override { return isDragging(); }

    /// True while a drag target is following the pointer.
    bool isDragging() const { return m_drag != nullptr; }
    /// The snapped position of the latest event.
    QPointF lastMousePos() const { return m_lastMousePos; }

protected:
    /// Sees every event first. The base leaves out the selection's own snap points while dragging.
    virtual void snapEvent(CADMouseEvent& event);
    /// A move with no button held.
    virtual bool handleHover(CADMouseEvent&) { return false; }
    /// The release of the left button, unless a drag target has been following it.
    virtual bool handleClick(CADMouseEvent&) { return false; }
    virtual bool handleDoubleClick(CADMouseEvent&) { return false; }
    /// A press of any button but the left.
    virtual bool handleOtherPress(CADMouseEvent&) { return false; }
    /// Asked once, with the press, when the pointer has left it by more than two pixels. The target gets every move
    /// from then on, and the release. Null for no drag.
    virtual DragTargetPtr handleBeginDrag(CADMouseEvent& /*press*/) { return nullptr; }

    /// Further points to snap to, until the run ends.
    void setSnapPoints(const QList<SnapPoint>& points);
    void clearSnapPoints();
    /// Aborts the drag, if there is one, and ignores the release that is still to come.
    void abandonDrag();

private:
    void resetInput() override { abandonDrag(); }
    bool onPress(CADMouseEvent& event);
    bool onDoubleClick(CADMouseEvent& event);
    bool onMove(CADMouseEvent& event);
    bool onRelease(CADMouseEvent& event);

    std::optional<CADMouseEvent> m_press;
    bool m_dragOffered = false;
    DragTargetPtr m_drag;
    QPointF m_lastMousePos;
};
