/*
 * Turns Qt's file-open event into a signal.
 */
#include "program/Application.h"

#include <QFileOpenEvent>

bool Application::event(QEvent* event)
{
    if (event->type() != QEvent::FileOpen)
        return QApplication::event(event);

    const auto* request = static_cast<QFileOpenEvent*>(event);
    // A URL that is not a local file gives an empty path and is dropped.
    const QString path = request->file().isEmpty() ? request->url().toLocalFile() : request->file();
    if (!path.isEmpty())
        emit fileOpenRequested(path);
    return true;
}
