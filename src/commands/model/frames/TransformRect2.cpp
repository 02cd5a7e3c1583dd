/*
 * Feeds mouse and key events of the design view to the frame's drag target. A press creates the
 * target, moves reach it once the pointer has travelled far enough, and a release ends it; Escape
 * or losing the view aborts it.
 */
#include "commands/model/frames/TransformRect2.h"

#include "view/CADView.h"

namespace {

constexpr double DragStartPixels = 2.0;

} // namespace

TransformRect2::TransformRect2(CADView* view) : DragRect(view)
{
    view->setEventHandler(this);
}

void TransformRect2::retire()
{
    // After onRemoved() the view may have another handler, which this call would drop.
    if (m_handlesView)
        view()->setEventHandler(nullptr);
    scene()->removeItem(this);
    deleteLater();
}

void TransformRect2::onRemoved()
{
    m_handlesView = false;
    abortDrag();
    view()->viewport()->unsetCursor();
}

bool TransformRect2::handleMouseEvent(CADMouseEvent& event)
{
    if (event.type == CADMouseEvent::Type::Move)
        return onMove(event);
    if (event.button != Qt::LeftButton)
        return false;
    return event.type == CADMouseEvent::Type::Release ? onRelease(event) : onPress(event);
}

bool TransformRect2::handleKeyEvent(KeyAction action, int key, Qt::KeyboardModifiers)
{
    if (!m_drag || action != KeyAction::Press || key != Qt::Key_Escape)
        return false;
    abortDrag();
    return true;
}

bool TransformRect2::onPress(CADMouseEvent& event)
{
    abortDrag();
    event.snap();
    m_drag = handleBeginDrag(event);
    m_pressPos = event.viewPos;
    if (!m_drag)
        emit clickedAway();
    return m_drag != nullptr;
}

bool TransformRect2::onMove(CADMouseEvent& event)
{
    if (!event.buttons.testFlag(Qt::LeftButton)) {
        // A dialog or menu may have taken the release.
        abortDrag();
        hover(event.scenePos);
    }
    if (!m_drag)
        return false;
    // Exactly 2 pixels is still a click. Once the distance is passed, clearing m_pressPos keeps
    // the drag going even if the pointer returns to the press.
    if (!m_pressPos || QLineF(*m_pressPos, event.viewPos).length() > DragStartPixels) {
        m_pressPos.reset();
        event.snap();
        m_drag->move(event);
    }
    return true;
}

bool TransformRect2::onRelease(CADMouseEvent& event)
{
    // Taken out of the member first, so a slot of endDrag() that calls retire() finds no drag to
    // abort.
    const DragTargetPtr drag = std::exchange(m_drag, nullptr);
    if (drag && !m_pressPos) {
        event.snap();
        drag->end(event);
    }
    return drag != nullptr;
}

void TransformRect2::abortDrag()
{
    if (const DragTargetPtr drag = std::exchange(m_drag, nullptr))
        drag->abort();
}
