#include "commands/job/layers/ClickableLabel.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(const QString& text)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (event->type() == QEvent::MouseButtonDblClick) {
        emit doubleClicked();
        return;
    }
    emit clicked();
    event->ignore();
}
