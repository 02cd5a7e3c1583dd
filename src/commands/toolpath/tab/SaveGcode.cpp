/*
 * Runs the G-code writer on the window's document and turns its result into message boxes.
 * saveGcodeAndReport gives the writer two callbacks, one for getting the post-processor and one
 * for waiting on a task, then passes the outcome to report before returning whether the file was
 * written.
 */
#include "commands/toolpath/tab/SaveGcode.h"

#include "app/VelmoraWindow.h"
#include "files/GcodeWriter.h"
#include "forms/MessageBoxes.h"
#include "forms/Waits.h"

namespace {

void report(QWidget* parent, const DocWriters::GcodeSaveResult& result)
{
    using Status = DocWriters::GcodeSaveResult::Status;
    switch (result.status) {
    case Status::Written:
        // A save without warnings stays silent; several warnings share one box, one to a line.
        if (!result.warnings.isEmpty())
            showMessage(parent, QMessageBox::Warning, QObject::tr("Warning"), result.warnings.join('\n'));
        break;
    case Status::NoPost:
    case Status::PostError:
        VelmoraWindow::messageBox(result.title, result.message, parent);
        break;
    case Status::ToolpathsBusy:
    case Status::FileError:
        VelmoraWindow::messageBoxError(result.title, result.message, parent);
        break;
    }
}

} // namespace

bool saveGcodeAndReport(VelmoraWindow& window, const QString& path)
{
    const auto choosePost = [&] { return window.currentPost(); };
    // The wait is not cancellable, so the user cannot stop the task from here.
    const auto wait = [&](const std::shared_ptr<kr::progress>& progress, const QFuture<void>& task) {
        waitForFuture(&window, DocWriters::SavingGcodeLabel, Cancellable::No, progress, task);
    };
    const DocWriters::GcodeSaveResult result = DocWriters::saveGcodeToFile(choosePost, wait, window.document(), path);
    report(&window, result);
    return result.written();
}
