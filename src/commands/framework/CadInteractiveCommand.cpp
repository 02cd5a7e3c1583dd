#include "commands/framework/CadInteractiveCommand.h"

#include "view/CADView.h"

#include <QLineF>

#include <utility>

namespace {

constexpr double DragStartPixels = 2.0;

} // namespace

bool CadInteractiveCommand::mouseEvent(CADMouseEvent& event)
{
    snapEvent(event);
    m_lastMousePos = event.snappedPos;
    switch (event.type) {
    case CADMouseEvent::Type::Press:
        return onPress(event);
    case CADMouseEvent::Type::DoubleClick:
        return onDoubleClick(event);
    case CADMouseEvent::Type::Move:
        return onMove(event);
    case CADMouseEvent::Type::Release:
        return onRelease(event);
    }
    return false;
}

void CadInteractiveCommand::snapEvent(CADMouseEvent& event)
{
    event.snap(isDragging() ? SnapToSelection::Exclude : SnapToSelection::Include);
}

bool CadInteractiveCommand::onPress(CADMouseEvent& event)
{
    if (event.button != Qt::LeftButton)
        return isDragging() || handleOtherPress(event);
    abandonDrag();
    m_press = event;
    return true;
}

/// A double click takes the place of the second press, and is one to a command that has no other use for it.
bool CadInteractiveCommand::onDoubleClick(CADMouseEvent& event)
{
    return (event.button == Qt::LeftButton && handleDoubleClick(event)) || onPress(event);
}

bool CadInteractiveCommand::onMove(CADMouseEvent& event)
{
    if (event.buttons == Qt::NoButton) {
        // A dialog or menu may have taken the release.
        abandonDrag();
        return handleHover(event);
    }
    if (m_press && !m_dragOffered && QLineF(m_press->viewPos, event.viewPos).length() > DragStartPixels) {
        m_dragOffered = true;
        CADMouseEvent press = *m_press;
        m_drag = handleBeginDrag(press);
        if (m_drag)
            snapEvent(event);
    }
    // The copy keeps the target alive should it end the command.
    const DragTargetPtr drag = m_drag;
    if (drag)
        drag->move(event);
    return drag != nullptr;
}

bool CadInteractiveCommand::onRelease(CADMouseEvent& event)
{
    if (event.button != Qt::LeftButton)
        return false;
    const bool wasPressed = std::exchange(m_press, std::nullopt).has_value();
    m_dragOffered = false;
    if (const DragTargetPtr drag = std::exchange(m_drag, nullptr)) {
        drag->end(event);
        return true;
    }
    // The release of the click that started the command is not meant for it.
    return wasPressed && handleClick(event);
}

void CadInteractiveCommand::setSnapPoints(const QList<SnapPoint>& points)
{
    view()->setCommandSnapPoints(points);
}

void CadInteractiveCommand::clearSnapPoints()
{
    view()->clearCommandSnapPoints();
}

void CadInteractiveCommand::abandonDrag()
{
    m_press.reset();
    m_dragOffered = false;
    if (const DragTargetPtr drag = std::exchange(m_drag, nullptr))
        drag->abort();
}
