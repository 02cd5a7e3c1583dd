// The driver's mouse and keyboard. Events enter Qt where the window system's do, so that focus, shortcuts, mouse grabs
// and modal dialogs all have their say.

#include "support/ui/EventLoopFiber.h"
#include "support/ui/WindowDriver.h"
#include "view/CADView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <optional>

namespace {

/// Restores the fraction of a pixel that Qt may round away on an event's way to a widget.
class ExactPosition : public QObject {
public:
    // Lives just for the delivery of one event; see postMouse().
    ExactPosition(QWidget* widget, QPointF position) : m_position(position) { widget->installEventFilter(this); }

    bool eventFilter(QObject* widget, QEvent* event) override
    {
        // Other kinds of events pass through untouched, and the filter stays in place for the
        // mouse event still to come.
        const auto* rounded = dynamic_cast<QMouseEvent*>(event);
        if (!rounded)
            return false;
        // Has to come before sendEvent(), which would otherwise run into this same filter again
        // without end.
        widget->removeEventFilter(this);
        QMouseEvent exact(rounded->type(), m_position, rounded->scenePosition(), rounded->globalPosition(),
                          rounded->button(), rounded->buttons(), rounded->modifiers());
        exact.setTimestamp(rounded->timestamp());
        QCoreApplication::sendEvent(widget, &exact);
        // Qt looks at the original event to decide whether a parent gets it too, so it must carry
        // the widget's verdict. Returning true then keeps the rounded event from arriving as a
        // second one.
        event->setAccepted(exact.isAccepted());
        return true;
    }

private:
    QPointF m_position;
};

// Qt's codes for letters are those of the capitals, so M gives "m" and Shift+M gives "M". Keys
// beyond the ASCII range, such as Esc, and combinations with Ctrl produce no text.
QString textOf(int key, Qt::KeyboardModifiers modifiers)
{
    if (key > Qt::Key_AsciiTilde || modifiers.testFlag(Qt::ControlModifier))
        return {};
    const QChar character(key);
    return modifiers.testFlag(Qt::ShiftModifier) ? character : character.toLower();
}

} // namespace

void WindowDriver::moveTo(QPointF point, Qt::KeyboardModifiers modifiers)
{
    sendMouse(view().viewport(), QEvent::MouseMove, viewportPoint(point), Qt::NoButton, modifiers);
}

void WindowDriver::mouseDown(QPointF point, Qt::KeyboardModifiers modifiers)
{
    moveTo(point, modifiers);
    letTimePass();
    // The point is mapped afresh, because the move before it may have scrolled the view.
    sendMouse(view().viewport(), QEvent::MouseButtonPress, viewportPoint(point), Qt::LeftButton, modifiers);
}

void WindowDriver::mouseUp(QPointF point, Qt::KeyboardModifiers modifiers)
{
    // Uses toViewport() directly: the press may have opened a dialog, and viewportPoint() would
    // then fail the test.
    sendMouse(view().viewport(), QEvent::MouseButtonRelease, view().toViewport(point), Qt::LeftButton, modifiers);
}

void WindowDriver::click(QPointF point, Qt::KeyboardModifiers modifiers)
{
    mouseDown(point, modifiers);
    mouseUp(point, modifiers);
}

void WindowDriver::doubleClick(QPointF point, Qt::KeyboardModifiers modifiers)
{
    click(point, modifiers);
    // No letTimePass() here. Timestamps grow by one per event, so this press follows the first by
    // two milliseconds and Qt makes a double click of it.
    sendMouse(view().viewport(), QEvent::MouseButtonPress, view().toViewport(point), Qt::LeftButton, modifiers);
    mouseUp(point, modifiers);
}

void WindowDriver::rightClick(QPointF point)
{
    moveTo(point);
    letTimePass();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        sendMouse(view().viewport(), type, view().toViewport(point), Qt::RightButton, {});
}

void WindowDriver::drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers)
{
    mouseDown(from, modifiers);
    // A stop halfway gives the view more than one move with the button down: a drag from (0, 0) to
    // (40, 20) passes (20, 10).
    moveTo((from + to) / 2, modifiers);
    moveTo(to, modifiers);
    mouseUp(to, modifiers);
}

void WindowDriver::clickOn(QWidget* widget, QPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    requireUsable(widget);
    letTimePass();
    // The press may delete the widget, for instance by closing its form. The release then goes to
    // the window in front, so that the button does not stay down.
    const QPointer<QWidget> guarded = widget;
    sendMouse(widget, QEvent::MouseButtonPress, point, button, modifiers);
    sendMouse(guarded ? widget : frontWindow(), QEvent::MouseButtonRelease, point, button, modifiers);
}

void WindowDriver::doubleClickOn(QWidget* widget, QPoint point)
{
    const QPointer<QWidget> guarded = widget;
    clickOn(widget, point);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        sendMouse(guarded ? widget : frontWindow(), type, point, Qt::LeftButton, {});
}

void WindowDriver::press(const QString& keys)
{
    const QKeySequence sequence(keys, QKeySequence::PortableText);
    // Exactly one combination is accepted; "Ctrl+K, Ctrl+C" counts as two and fails.
    REQUIRE_MESSAGE((sequence.count() == 1 && sequence[0].key() != Qt::Key_unknown), "No such key: " << keys);
    const QKeyCombination key = sequence[0];
    sendKey(key.key(), key.keyboardModifiers(), textOf(key.key(), key.keyboardModifiers()));
}

void WindowDriver::type(const QString& text)
{
    for (const QChar character : text) {
        // Upper case turns a letter into its Qt key code. Typing "Ab" sends Key_A with Shift and
        // the text "A", then Key_B without a modifier and the text "b".
        const int key = character == '\n' ? static_cast<int>(Qt::Key_Return) : character.toUpper().unicode();
        sendKey(key, character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, character);
    }
}

QPointF WindowDriver::viewportPoint(QPointF scenePoint)
{
    requireUsable(&view());
    const QRectF inSight = QRectF(view().viewport()->rect()).adjusted(1, 1, -1, -1);
    // Never scrolls during a drag, as that would shift the scene under the held button. Otherwise
    // the point is brought to the centre: in a viewport of 600 by 400, a point at (900, 100) asks
    // for a pan by (-600, 100).
    if (m_buttons == Qt::NoButton && !inSight.contains(view().toViewport(scenePoint)))
        view().panBy((inSight.center() - view().toViewport(scenePoint)).toPoint());
    return view().toViewport(scenePoint);
}

/// Keeps the next press from making a double click with the last.
void WindowDriver::letTimePass()
{
    // Qt remembers the last click of the test before, and would make a double click of one in the same place.
    static int latest = 0;
    // `latest` is shared by the drivers of a process, whereas m_timestamp starts at 0 in each.
    // With an interval of 400, a driver at 3 jumps to 803; a new driver that follows with 0 jumps
    // to 1603, well clear of the last click.
    latest = std::max(latest, m_timestamp) + 2 * QApplication::doubleClickInterval();
    m_timestamp = latest;
}

void WindowDriver::postMouse(QWidget* widget, QEvent::Type type, QPointF point, Qt::MouseButton button,
                             Qt::KeyboardModifiers modifiers)
{
    // Done before the lambda copies m_buttons, so a press reports its button as down and a release
    // reports it as up.
    if (type != QEvent::MouseMove)
        m_buttons.setFlag(button, type == QEvent::MouseButtonPress);
    const bool inView = widget == view().viewport();
    // Everything is captured by value, and the widget through a QPointer, because it may be gone
    // by the time the loop gets to the action.
    m_loop->post([=, target = QPointer(widget), buttons = m_buttons, time = ++m_timestamp] {
        if (!target)
            return;
        // Declared outside the `if` so that the filter is still installed while the event is
        // delivered below.
        std::optional<ExactPosition> exact;
        if (inView)
            exact.emplace(target, point);
        QWidget* window = target->window();
        qt_handleMouseEvent(window->windowHandle(), target->mapTo(window, point), target->mapToGlobal(point), buttons,
                            button, type, modifiers, time);
    });
}

void WindowDriver::sendMouse(QWidget* widget, QEvent::Type type, QPointF point, Qt::MouseButton button,
                             Qt::KeyboardModifiers modifiers)
{
    postMouse(widget, type, point, button, modifiers);
    settle();
}

void WindowDriver::sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // Press and release are separate actions, each looking up its receiver anew: if the press
        // opens or closes a dialog, the release goes to whatever is in front by then.
        perform([=, this] {
            QWidget* popup = QApplication::activePopupWidget();
            qt_handleKeyEvent((popup ? popup : frontWindow())->windowHandle(), type, key,
                              type == QEvent::KeyPress ? modifiers : Qt::NoModifier, text);
        });
    }
}
