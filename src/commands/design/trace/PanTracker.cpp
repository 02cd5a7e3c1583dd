/*
 * Scrolls an area by dragging, through an event filter on it. A press starts the drag, moves shift
 * the scroll bars by the distance since the last position, and a release ends it; these mouse
 * events are consumed.
 */
#include "commands/design/trace/PanTracker.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

PanTracker::PanTracker(QScrollArea* area, QObject* parent) : QObject(parent), m_area(area)
{
    area->setMouseTracking(true);
    area->installEventFilter(this);
}

bool PanTracker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_area)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_dragging = true;
        m_last = static_cast<QMouseEvent*>(event)->pos();
        m_area->setCursor(Qt::ClosedHandCursor);
        return true;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        m_area->setCursor(Qt::ArrowCursor);
        return true;
    case QEvent::MouseMove:
        moveTo(static_cast<QMouseEvent*>(event)->pos());
        return true;
    default:
        return false;
    }
}

void PanTracker::moveTo(const QPoint& position)
{
    // The old position minus the new: a drag from x = 100 to 110 gives -10, so the bar goes back
    // by 10 and the contents follow the mouse to the right.
    const QPoint back = std::exchange(m_last, position) - position;
    if (!m_dragging)
        return;
    m_area->horizontalScrollBar()->setValue(m_area->horizontalScrollBar()->value() + back.x());
    m_area->verticalScrollBar()->setValue(m_area->verticalScrollBar()->value() + back.y());
}
