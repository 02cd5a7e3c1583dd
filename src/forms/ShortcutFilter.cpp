/*
 * Catches letter keys before the window's shortcuts do and runs the handler registered for the
 * letter. While active it is installed on the application, so it sees the events of all objects,
 * and covers() picks out those that belong to the parent. The focus widget then decides whether
 * the letter is text instead.
 */
#include "forms/ShortcutFilter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

ShortcutFilter::ShortcutFilter(QWidget* parent) : QObject(parent) {}

void ShortcutFilter::addShortcut(QChar letter, std::function<void()> handler)
{
    // Qt's key codes for A to Z are the upper-case letters, so 'r' is stored as 82 and matches
    // with or without Shift.
    m_handlers.insert(letter.toUpper().unicode(), std::move(handler));
}

void ShortcutFilter::setActive(bool active)
{
    if (active)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool ShortcutFilter::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) || !covers(watched))
        return false;
    // A copy, so the function stays whole while it runs even if it adds shortcuts. An unknown key
    // gives an empty one.
    const std::function<void()> handler = m_handlers.value(static_cast<QKeyEvent*>(event)->key());
    if (!handler)
        return false;

    // Accepting the ShortcutOverride makes Qt send the key as a KeyPress instead of triggering a
    // shortcut. The handler waits for that second event, so it does not run twice.
    event->accept();
    if (event->type() == QEvent::KeyPress)
        handler();
    return true;
}

bool ShortcutFilter::covers(const QObject* object) const
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    const auto* root = static_cast<const QWidget*>(parent());
    return widget && (widget == root || root->isAncestorOf(widget)) && !isTextInput(QApplication::focusWidget());
}

bool isTextInput(const QObject* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}
