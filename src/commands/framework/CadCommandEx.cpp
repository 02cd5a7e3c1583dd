/*
 * Runs commands and keeps events flowing while one waits for the user. runCommand() marks the
 * command active, enters it with the manager, runs it behind an exception barrier and then tidies
 * up its form and view. The waits use nested event loops, which the signals `ending` and
 * `programEnding` can break off. When the program is closing, a wait throws program_end_exception,
 * which unwinds the run to runGuarded() and counts as cancelled.
 */
#include "commands/framework/CadCommandEx.h"

#include "app/LeftPane.h"
#include "app/VelmoraWindow.h"
#include "forms/Waits.h"
#include "foundation/Exception.h"
#include "foundation/Log.h"
#include "foundation/progress.h"
#include "view/CADView.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>

namespace {

// Shared by all commands, because nested runs all have to unwind when the program closes.
bool programClosing = false;

void throwIfProgramClosing()
{
    if (programClosing)
        throw CadCommandEx::program_end_exception();
}

/// Lets what the wait has set off take effect before the command goes on. New input has to wait.
void finishWait()
{
    throwIfProgramClosing();
    // The events handled here may themselves start the closing, hence a check on either side.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    throwIfProgramClosing();
}

} // namespace

QString CadCommandEx::name() const
{
    // front() needs at least one entry, so commandNames() must not return an empty list.
    return QString::fromStdString(commandNames().front());
}

bool CadCommandEx::canRun(VelmoraWindow*, CADDoc*, const CadCommandContext&)
{
    return true;
}

Result CadCommandEx::runCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context)
{
    // The state of a run lives in members, so a second run nested in the first would overwrite it.
    if (m_active)
        return Result::error(tr("Command already running."));

    m_window = window;
    m_doc = doc;
    m_endedByManager = false;
    m_active = true;
    window->commandManager().enter(this);
    // Exceptions from doRunCommand() come back as a Result, so the steps below run however the
    // command ended.
    const Result result = runGuarded(context);
    m_active = false;
    // Has to come before tidyUp(), whose question whether any command is running must not count
    // this one.
    window->commandManager().leave(this);
    tidyUp();
    return result;
}

Result CadCommandEx::runGuarded(const CadCommandContext& context)
{
    try {
        return doRunCommand(m_window, m_doc, context);
    } catch (const program_end_exception&) {
        return Result::cancelled();
    } catch (...) {
        // An exception must not pass through Qt's event loop: that would end the program with the design unsaved.
        const QString text =
            tr("%1 failed: %2")
                .arg(context.name, QString::fromStdString(kr::CurrentExceptionText().value_or("unknown error")));
        kr::LogError(text.toStdString());
        return Result::error(text);
    }
}

void CadCommandEx::tidyUp()
{
    closeForm();
    afterRun();
    // A command nested in another leaves the snap points and the view state alone, since the outer
    // one is still using them.
    if (!m_window->commandManager().anyRunning()) {
        view()->clearCommandSnapPoints();
        view()->guiNormal();
    }
}

void CadCommandEx::endCommand()
{
    closeForm();
}

void CadCommandEx::endByManager()
{
    if (!m_active)
        return;
    m_endedByManager = true;
    resetInput();
    // Rejects a dialog that execDialog() or runWithProgress() has open, even if a derived class
    // overrides endCommand(). The flag above is set first, so that code woken by the signal can
    // already read it.
    emit ending();
    endCommand();
}

bool CadCommandEx::isProgramClosing()
{
    return programClosing;
}

void CadCommandEx::setProgramClosing(bool closing)
{
    programClosing = closing;
}

bool CadCommandEx::allowsUndo()
{
    return m_mode != Mode::Modal;
}

bool CadCommandEx::allowsRedo()
{
    return m_mode != Mode::Modal;
}

void CadCommandEx::beforeUndo()
{
    endCommand();
}

void CadCommandEx::beforeRedo()
{
    endCommand();
}

CADView* CadCommandEx::view() const
{
    return m_window ? m_window->designView() : nullptr;
}

void CadCommandEx::runForm(QWidget* form)
{
    // Becomes null if docking destroys the form, so the wait does not start on a dangling pointer.
    const QPointer<QWidget> guarded = form;
    m_window->dockPane(form, this);
    waitUntilDestroyed(guarded);
}

void CadCommandEx::closeForm()
{
    resetInput();
    if (m_window)
        m_window->releasePane(this);
}

void CadCommandEx::waitUntilDestroyed(QObject* object)
{
    throwIfProgramClosing();
    if (object && LeftPane::isDiscarded(object)) {
        // Qt would put its deletion off until this very wait was over.
        delete object;
    } else if (object) {
        const QPointer<QObject> guarded = object;
        QEventLoop loop;
        connect(object, &QObject::destroyed, &loop, &QEventLoop::quit);
        connect(this, &CadCommandEx::programEnding, &loop, &QEventLoop::quit);
        loop.exec();
        // Only the end of the program leaves the loop with the object alive.
        if (guarded)
            throw program_end_exception();
    }
    // Reached for a null object too, so pending events are handled even when there was nothing to
    // wait for.
    finishWait();
}

int CadCommandEx::execDialog(QDialog* dialog)
{
    throwIfProgramClosing();
    // The context object of both connections: they are cut when it goes out of scope, so a later
    // signal no longer reaches this dialog.
    const QObject wait;
    const auto reject = [guarded = QPointer(dialog)] {
        if (guarded)
            guarded->reject();
    };
    connect(this, &CadCommandEx::ending, &wait, reject);
    connect(this, &CadCommandEx::programEnding, &wait, reject);
    const int result = dialog->exec();
    // Throws if the program is closing, so the caller does not take the forced rejection for the
    // user's answer.
    finishWait();
    return result;
}

void CadCommandEx::runInBackground(const std::function<void()>& work, const QString& message)
{
    // Neither ending signal is connected, since this work cannot be cancelled. A closing program
    // is dealt with only once the work is done.
    ProgressDialog dialog(m_window, message, Cancellable::No);
    dialog.setWindowFlag(Qt::FramelessWindowHint);
    runBehindDialog(dialog, work);
    throwIfProgramClosing();
}

bool CadCommandEx::runWithProgress(const std::function<void(std::shared_ptr<kr::progress>)>& task, const QString& text)
{
    // Shared by dialog and task: cancelling in the dialog kills it, and the task has to look at it
    // to stop early.
    const auto progress = kr::progress::Create();
    ProgressDialog dialog(m_window, text, Cancellable::Yes, progress);
    dialog.followMessages();
    connect(this, &CadCommandEx::ending, &dialog, &ProgressDialog::reject);
    connect(this, &CadCommandEx::programEnding, &dialog, &ProgressDialog::reject);
    runBehindDialog(dialog, [&] { task(progress); });
    // A closing program takes precedence over the return value, so the caller does not go on as
    // after an ordinary cancel.
    throwIfProgramClosing();
    return progress->Killed();
}
