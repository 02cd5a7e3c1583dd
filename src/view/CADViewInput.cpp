// How the design view routes the mouse and the keyboard.

#include "view/CADView.h"

#include "document/CADDoc.h"
#include "document/GeometryActions.h"
#include "view/CADEventHandler.h"
#include "view/SelectionTool.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// With Shift, an arrow key moves by a tenth of the grid spacing: 1 mm on a 10 mm grid.
constexpr double FineNudgeShare = 0.1;

std::optional<QPointF> arrowDirection(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return QPointF(-1, 0);
    case Qt::Key_Right:
        return QPointF(1, 0);
    case Qt::Key_Up:
        // Up is positive because the scene's y axis points up, unlike the viewport's.
        return QPointF(0, 1);
    case Qt::Key_Down:
        return QPointF(0, -1);
    default:
        return std::nullopt;
    }
}

} // namespace

bool CADView::event(QEvent* event)
{
    // An undo or a deletion in the middle of a drag would pull the elements from under it.
    if (event->type() == QEvent::ShortcutOverride && m_selectionTool && m_selectionTool->isDragging()) {
        // Accepting the override keeps the shortcut from firing. The key then comes as an ordinary
        // press, which handleKeyPress() swallows during a drag.
        event->accept();
        return true;
    }
    return QGraphicsView::event(event);
}

void CADView::mousePressEvent(QMouseEvent* event)
{
    handleMouse(CADMouseEvent::Type::Press, *event);
}

void CADView::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved(toScene(event->position()));
    handleMouse(CADMouseEvent::Type::Move, *event);
}

void CADView::mouseReleaseEvent(QMouseEvent* event)
{
    handleMouse(CADMouseEvent::Type::Release, *event);
}

void CADView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends a double click in place of the second press. For the other buttons it is turned
    // back into a press, so that a quick second one can still start a pan.
    handleMouse(event->button() == Qt::LeftButton ? CADMouseEvent::Type::DoubleClick : CADMouseEvent::Type::Press,
                *event);
}

void CADView::leaveEvent(QEvent*)
{
    markSnapPoint({});
    emit pointerLeft();
}

void CADView::handleMouse(CADMouseEvent::Type type, const QMouseEvent& source)
{
    CADMouseEvent event;
    event.type = type;
    event.view = this;
    event.button = source.button();
    event.buttons = source.buttons();
    event.modifiers = source.modifiers();
    event.viewPos = source.position().toPoint();
    event.globalPos = source.globalPosition().toPoint();
    event.scenePos = event.snappedPos = toScene(source.position());
    event.pixelSize = m_pixelSize;

    // Cleared before anyone sees the event; whoever calls snap() on it sets the mark again.
    markSnapPoint({});
    if (continuePan(event))
        return;

    // The middle button always pans; the right one when nobody wants it for something else.
    if (event.button != Qt::MiddleButton &&
        ((m_command && m_command->mouseEvent(event)) || (m_eventHandler && m_eventHandler->handleMouseEvent(event)))) {
        // The event was consumed elsewhere, so the selection tool is told to yield instead of
        // acting on it.
        m_selectionTool->yield(event);
    } else if (type == CADMouseEvent::Type::Press && event.button != Qt::LeftButton) {
        m_panPos = event.viewPos;
    } else {
        m_selectionTool->mouseEvent(event);
    }
}

bool CADView::continuePan(const CADMouseEvent& event)
{
    if (!m_panPos)
        return false;
    // The pan ends once neither button is held, even if the release itself was missed. The release
    // of a panning button is consumed here, while a left release or a plain move goes on to the
    // others.
    if (!event.buttons.testAnyFlags(Qt::MiddleButton | Qt::RightButton)) {
        m_panPos.reset();
        return event.type == CADMouseEvent::Type::Release && event.button != Qt::LeftButton;
    }
    // Each step pans by the distance since the last event and stores the new position: from (100,
    // 50) to (110, 50) moves the picture by (10, 0). Presses and releases during a pan are still
    // passed on.
    panBy(event.viewPos - *std::exchange(m_panPos, event.viewPos));
    return event.type == CADMouseEvent::Type::Move;
}

void CADView::keyPressEvent(QKeyEvent* event)
{
    event->setAccepted(handleKeyPress(*event));
}

void CADView::keyReleaseEvent(QKeyEvent* event)
{
    event->setAccepted(offerKey(KeyAction::Release, *event));
}

bool CADView::offerKey(KeyAction action, const QKeyEvent& event)
{
    return (m_command && m_command->keyEvent(action, event.key(), event.modifiers())) ||
           (m_eventHandler && m_eventHandler->handleKeyEvent(action, event.key(), event.modifiers()));
}

bool CADView::handleKeyPress(const QKeyEvent& event)
{
    // During a drag every key is swallowed, before the command or handler is asked, and Escape
    // alone has an effect.
    if (m_selectionTool->isDragging()) {
        if (event.key() == Qt::Key_Escape)
            m_selectionTool->abort();
        return true;
    }
    if (offerKey(KeyAction::Press, event))
        return true;
    if (const auto direction = arrowDirection(event.key())) {
        nudge(*direction, event.modifiers());
        return true;
    }

    switch (event.key()) {
    case Qt::Key_Escape:
        // The command has first refusal of Escape; the selection is cleared when there is no
        // command or it declines.
        if (!m_command || !m_command->onEscapePressed())
            m_doc->clearSelection();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return m_command && m_command->onEnterPressed();
    case Qt::Key_N:
        // Returning false leaves the key unaccepted, so a parent widget may still use it.
        if (m_command || m_selectOnly || m_doc->selectedCount() == 0 || event.modifiers() != Qt::NoModifier)
            return false;
        emit tryRunCommand("EditNode", {});
        return true;
    default:
        return false;
    }
}

void CADView::nudge(const QPointF& direction, Qt::KeyboardModifiers modifiers)
{
    const QPointF offset =
        direction * m_doc->gridSpacing() * (modifiers.testFlag(Qt::ShiftModifier) ? FineNudgeShare : 1.0);
    // The command is asked before the select-only check, so it can take a nudge even when the
    // elements themselves may not be moved.
    if ((m_command && m_command->onNudge(offset)) || m_selectOnly)
        return;
    m_doc->pushUndo(DocActions::nudgeSelected(m_doc, offset));
}
