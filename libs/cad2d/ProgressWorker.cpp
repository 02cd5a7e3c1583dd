/*
 * Hands a task to a background thread, runs it once and announces its end. `startOn` checks the
 * request, moves the worker and then has `run` called on the target thread, either through its
 * event loop or by its `started` signal. `run` claims the task, contains its exceptions and emits
 * `finished` in either case.
 */
#include "cad2d/ProgressWorker.h"

#include "foundation/Exception.h"
#include "foundation/Log.h"

#include <QCoreApplication>
#include <QThread>

namespace {

bool refuse(const char* reason)
{
    kr::LogError(reason);
    return false;
}

} // namespace

bool ProgressWorker::startOn(QThread* target)
{
    if (const char* reason = reasonNotToStartOn(target))
        return refuse(reason);

    moveToThread(target);
    // The move can fail without an exception, so the owner is read back before anything is queued.
    if (thread() != target)
        return refuse("Unable to move background task to its target thread");

    if (target->isRunning()) {
        return QMetaObject::invokeMethod(this, &ProgressWorker::run, Qt::QueuedConnection) ||
               refuse("Unable to queue background task");
    }
    // Connected before the start, or `started` could be emitted before anyone listens.
    connect(target, &QThread::started, this, &ProgressWorker::run);
    target->start();
    return true;
}

const char* ProgressWorker::reasonNotToStartOn(const QThread* target) const
{
    if (!target)
        return "Cannot start a background task on a null thread";
    // Qt does not move an object that has a parent to another thread.
    if (parent())
        return "Cannot start a parented background task on another thread";
    if (QThread::currentThread() != thread())
        return "A background task must be started from the thread that owns it";
    const QCoreApplication* application = QCoreApplication::instance();
    if (target == thread() || (application && target == application->thread()))
        return "startOn() requires a background thread; use startSync() for the current thread";
    return nullptr;
}

void ProgressWorker::run()
{
    // Test and set are one atomic step, so of several calls just one runs the task; the others
    // return without a second `finished`.
    if (m_started.exchange(true))
        return;
    try {
        doRun();
    } catch (...) {
        kr::LogCurrentException("Progress task failed");
    }
    // Set before the signal, so that slots connected to `finished` already see `isFinished()` as
    // true.
    m_finished = true;
    reportFinished();
}

void ProgressWorker::reportFinished() noexcept
{
    // A task that ran out of memory has freed it by now, so a signal that could not be queued may be the next time.
    constexpr int Tries = 2;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        try {
            emit finished();
            return;
        } catch (...) {
        }
    }
    kr::LogError("A background task could not report that it had finished, for want of memory");
}
