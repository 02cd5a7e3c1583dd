/*
 * Keeps the calling thread's events running until background work ends, at first without a dialog
 * and then behind one. The public functions meet in waitBehindDialog(): waitForFuture() brings a
 * future that exists already, runBehindDialog() starts one on the background pool, and
 * ExecWithProgress() adds the progress object that carries the cancel flag.
 */
#include "forms/Waits.h"

#include "cad2d/BackgroundPool.h"
#include "foundation/progress.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrentRun>

#include <exception>

namespace {

constexpr int UnnoticedMilliseconds = 150;

void waitBehindDialog(ProgressDialog& dialog, QFuture<void> future)
{
    QFutureWatcher<void> watcher;
    QEventLoop quietLoop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &quietLoop, &QEventLoop::quit);
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &dialog, &QDialog::accept);
    // Set after connecting, so that finished cannot be missed. It arrives through this thread's
    // event loop, so work that ends just after the check below still closes the dialog.
    watcher.setFuture(future);

    QTimer::singleShot(UnnoticedMilliseconds, &quietLoop, &QEventLoop::quit);
    quietLoop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!future.isFinished())
        dialog.exec();
    // Event loops also end when the program quits.
    future.waitForFinished();
}

} // namespace

bool waitForFuture(QWidget* parent, const QString& label, Cancellable cancellable,
                   const std::shared_ptr<kr::progress>& progress, const QFuture<void>& future)
{
    ProgressDialog dialog(parent, label, cancellable, progress);
    waitBehindDialog(dialog, future);
    return progress && progress->Killed();
}

void runBehindDialog(ProgressDialog& dialog, const std::function<void()>& work)
{
    // Written by the worker and read after the wait, so it needs no lock.
    std::exception_ptr failure;
    waitBehindDialog(dialog, QtConcurrent::run(backgroundPool(), [&] {
                         try {
                             work();
                         } catch (...) {
                             failure = std::current_exception();
                         }
                     }));
    if (failure)
        std::rethrow_exception(failure);
}

bool qtutils::ExecWithProgress(QWidget* parent, const QString& label, const ProgressTask& task)
{
    const auto progress = kr::progress::Create();
    ProgressDialog dialog(parent, label, Cancellable::Yes, progress);
    dialog.followMessages();
    runBehindDialog(dialog, [&] { task(progress); });
    return !progress->Killed();
}
