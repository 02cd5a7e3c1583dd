#include "forms/KeyInterceptor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

/// A key event visits the native window, then the focus widget, then that one's ancestors.
bool isFirstReceiver(const QObject* object)
{
    const QWidget* focus = QApplication::focusWidget();
    return object == (focus ? focus : QApplication::activeWindow());
}

} // namespace

KeyInterceptor::KeyInterceptor(QObject* parent, std::function<bool(QKeyEvent*)> handler)
    : QObject(parent), m_handler(std::move(handler))
{
    qApp->installEventFilter(this);
}

// The handler is asked when Qt looks for a shortcut, so that it also comes before the window's own keys.
// The press that follows then only carries out its answer.
bool KeyInterceptor::eventFilter(QObject* watched, QEvent* event)
{
    const bool isOverride = event->type() == QEvent::ShortcutOverride;
    if (!isOverride && event->type() != QEvent::KeyPress)
        return false;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || !isFirstReceiver(watched))
        return false;

    auto* key = static_cast<QKeyEvent*>(event);
    if (!isOverride)
        return std::exchange(m_offered, false) ? m_swallowNextPress : m_handler(key);

    m_offered = true;
    m_swallowNextPress = m_handler(key);
    if (m_swallowNextPress)
        event->accept();
    return m_swallowNextPress;
}
