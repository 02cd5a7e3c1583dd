/*
 * Runs commands from a queue or at once, and holds back a change of design until no command is
 * left on the stack. checkSoon() starts the timer and posts a call to runNext(), which puts a
 * pending change before the queue and otherwise passes the next request to execute(). m_depth
 * counts the nested calls of execute() and is half of what isBusy() looks at.
 */
#include "app/CommandRunner.h"

#include "app/LeftPane.h"
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "forms/MessageBoxes.h"
#include "foundation/Log.h"
#include "view/CADView.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace {

constexpr int PollMilliseconds = 100;

} // namespace

CommandRunner::CommandRunner(VelmoraWindow& window) : m_window(window)
{
    m_timer.setInterval(PollMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &CommandRunner::runNext);
}

void CommandRunner::enqueue(const CadCommandContext& request)
{
    m_queue.enqueue(request);
    checkSoon();
}

Result CommandRunner::execute(const CadCommandContext& request)
{
    const QScopedValueRollback nested(m_depth, m_depth + 1);
    Result result = runOne(request);
    showResult(result);
    // A chain stops once a change is pending, as the next command would work on a design that is
    // about to be left.
    while (!result.nextCommand.empty() && !m_pendingChange) {
        result = runOne({QString::fromStdString(result.nextCommand), result.nextParameters});
        showResult(result);
    }
    // This only posts the check: m_depth still counts this call, so a pending change could not be
    // applied yet.
    checkSoon();
    return result;
}

Result CommandRunner::runOne(const CadCommandContext& request)
{
    const CommandManager& commands = m_window.commandManager();
    CadCommandEx* command = commands.find(request.name);
    if (!command)
        return Result::error(tr("Command '%1' cannot be found").arg(request.name));
    // An immediate command may run on top of the active one.
    if (!command->isImmediate() && commands.activeCommand())
        return Result::error(tr("Command already running."));

    CadCommandContext context = request;
    context.name = commands.registeredName(request.name);
    kr::LogInfo("Running command " + context.name.toStdString());
    return command->runCommand(&m_window, m_window.document(), context);
}

void CommandRunner::showResult(const Result& result)
{
    const QString message = QString::fromStdString(result.message);
    if (result.status == Result::Status::Error)
        VelmoraWindow::messageBoxError(tr("Error"), message, &m_window);
    else if (!message.isEmpty())
        showMessage(&m_window, QMessageBox::Warning, tr("Warning"), message);
}

void CommandRunner::endAllThen(std::function<void()> change)
{
    // A request made while another change is being applied is dropped.
    if (m_changing)
        return;
    // Stored before the commands are told to end, so that execute() calls further down the stack
    // break off their chains. A second request that comes before this one is applied replaces it.
    m_pendingChange = std::move(change);
    m_window.designView()->guiNormal();
    emit m_window.endCommands();
    m_window.leftPane()->release();

    if (isBusy())
        checkSoon();
    else
        applyPendingChange();
}

void CommandRunner::applyPendingChange()
{
    const QScopedValueRollback changing(m_changing, true);
    m_queue.clear();
    // Taken out of the member first, or execute() would cut short the chains of commands that the
    // change itself runs.
    std::exchange(m_pendingChange, nullptr)();
    checkSoon();
}

bool CommandRunner::isBusy() const
{
    return m_depth > 0 || m_window.commandManager().anyRunning();
}

bool CommandRunner::isIdle() const
{
    return !isBusy() && !m_changing && !m_pendingChange && m_queue.isEmpty();
}

/// The timer is for work that has to wait for something that gives no signal, such as a dialog's closing.
void CommandRunner::checkSoon()
{
    if (m_queue.isEmpty() && !m_pendingChange)
        return;
    m_timer.start();
    QMetaObject::invokeMethod(this, &CommandRunner::runNext, Qt::QueuedConnection);
}

void CommandRunner::runNext()
{
    // The timer keeps running, so this is tried again after 100 ms.
    if (m_changing || QApplication::activeModalWidget())
        return;
    if (m_pendingChange) {
        if (!isBusy())
            applyPendingChange();
    } else if (m_queue.isEmpty() || CadCommandEx::isProgramClosing()) {
        m_timer.stop();
    } else if (!m_window.commandManager().activeCommand()) {
        // The request leaves the queue before it runs, so an event loop inside the command cannot
        // start it twice.
        execute(m_queue.dequeue());
    }
}
