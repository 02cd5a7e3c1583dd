#include "forms/PopupEscapeFilter.h"

#include <QApplication>
#include <QKeyEvent>

PopupEscapeFilter::PopupEscapeFilter(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool PopupEscapeFilter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !QApplication::activePopupWidget() ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return false;
    event->accept();
    return true;
}
