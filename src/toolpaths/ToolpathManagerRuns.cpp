// The runs of the toolpaths: starting, cancelling and waiting for them, and reading what they produced.

#include "toolpaths/ToolpathManager.h"

#include "foundation/ThreadPool.h"
#include "foundation/progress.h"
#include "toolpaths/CalculationJob.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <new>
#include <utility>

namespace {

/// A killed run still reports back, but its result is not stored.
void abandon(ToolpathRunState& state)
{
    // The caller must hold m_stateMutex. The progress object is there whenever running is set,
    // because startCalculation() sets both together and storeResult() clears both together.
    if (!state.running)
        return;
    state.progress->Kill();
    // Only current is cleared. The state stays running until the job has reported to
    // storeResult().
    state.current = false;
}

} // namespace

void ToolpathManager::startCalculation(const ToolpathPtr& toolpath, ToolpathInputs inputs, std::uint64_t fingerprint)
{
    CalculationJob job{toolpath, std::move(inputs), kr::progress::Create()};
    job.progress->SetMessage(toolpath->name().toStdWString());
    {
        const std::scoped_lock lock(m_stateMutex);
        ToolpathRunState& state = m_states[toolpath->uuid()];
        // This must come before the new values are written, because it kills through the old
        // progress object and clears current. The earlier result stays in the state, so its
        // contours can be shown until the new one arrives.
        abandon(state);
        // The id tells reports apart: if run 4 is killed and run 5 started, the late report of run
        // 4 finds 5 here and storeResult() drops it.
        job.runId = state.runId = ++m_lastRunId;
        state.fingerprint = fingerprint;
        state.current = true;
        state.running = true;
        state.progress = job.progress;
    }

    m_pool->AddJob([this, job = std::make_shared<const CalculationJob>(std::move(job))] {
        const auto report = [this, &job](const CalculationOutcome& outcome) {
            // The queued call makes storeResult() run in the manager's thread and not in the
            // worker. It takes copies of the job pointer and the outcome, as the worker's own may
            // be gone by then.
            QMetaObject::invokeMethod(
                this, [this, job, outcome] { storeResult(*job, outcome); }, Qt::QueuedConnection);
        };
        try {
            // A run has to report even when it fails, because storeResult() is what clears
            // running. Otherwise the toolpath would go on looking as if it were being calculated.
            report(runCalculationJob(*job));
        } catch (const std::bad_alloc&) {
            // The result is freed by now, so there may be room to say that it could not be handed over.
            report({notEnoughMemory()});
        }
    });

    // Starting an active timer again would restart its interval, so many starts in a row would
    // keep putting off the next poll.
    if (!m_progressTimer.isActive())
        m_progressTimer.start();
    // The signals come after the lock is released, as slots may read the state through methods
    // that take the same mutex.
    emit progressChanged(toolpath.get());
    emit calculationStarted(toolpath.get());
}

void ToolpathManager::storeResult(const CalculationJob& job, const CalculationOutcome& outcome)
{
    // The toolpath may have been removed or replaced since the run began, so the signals below
    // carry the object that is in the tree now.
    const ToolpathPtr toolpath = findToolpath(job.toolpath->uuid());
    bool stored = false;
    {
        const std::scoped_lock lock(m_stateMutex);
        const auto state = m_states.find(job.toolpath->uuid());
        // Either the entry is gone or a newer run owns it. Its running flag and progress must then
        // be left alone.
        if (state == m_states.end() || state->runId != job.runId)
            return;

        state->running = false;
        state->progress.reset();
        if (!toolpath)
            state->current = false;
        // A result counts only if the run wasn't abandoned, delivered something and wasn't killed.
        // Otherwise the state keeps the result it had.
        stored = state->current && outcome.result && !job.progress->Killed();
        if (stored) {
            state->result = outcome.result;
            state->machineTime = outcome.machineTime;
        }
    }

    if (stored)
        emit resultChanged(toolpath.get());
    if (toolpath)
        emit progressChanged(toolpath.get());
    updateCalculatingState();
}

void ToolpathManager::cancelToolpath(const IToolpath* toolpath)
{
    if (!toolpath)
        return;
    const std::scoped_lock lock(m_stateMutex);
    if (const auto state = m_states.find(toolpath->uuid()); state != m_states.end())
        abandon(*state);
}

void ToolpathManager::cancelRuns()
{
    const std::scoped_lock lock(m_stateMutex);
    for (ToolpathRunState& state : m_states)
        abandon(state);
}

void ToolpathManager::cancelAll()
{
    // The wait below processes events, and a rebuild starting from one of them could fill the pool
    // again.
    suspendRebuild();
    const auto resume = qScopeGuard([this] { resumeRebuild(); });
    cancelRuns();
    waitForPool("Cancelling all toolpaths...");
}

void ToolpathManager::waitForCalculations()
{
    waitForPool("Finishing toolpaths...");
}

void ToolpathManager::waitForPool(const QString& label)
{
    constexpr unsigned long pauseMicroseconds = 100;
    if (!m_pool->IsIdle()) {
        emit waitStarted(label);
        while (!m_pool->IsIdle()) {
            // This keeps the window alive, but slots can edit the tree meanwhile. Callers have to
            // look up their toolpaths again after the wait.
            QCoreApplication::processEvents();
            // A pause of 0.1 ms per round keeps the loop from taking a whole processor core.
            QThread::usleep(pauseMicroseconds);
        }
        emit waitFinished();
    }
    // A job posts its result just before it ends, so the last ones may still be in the queue.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void ToolpathManager::pruneStates(const ToolpathList& toolpaths)
{
    const QStringList uuids = toolpathUuids(toolpaths);
    const QSet<QString> inTree(uuids.begin(), uuids.end());
    m_checkedSources.removeIf([&](const auto& entry) { return !inTree.contains(entry.key()); });

    const std::scoped_lock lock(m_stateMutex);
    // A running entry stays even when its toolpath has left the tree, so that cancelRuns() can
    // still reach the run. A later call removes it.
    m_states.removeIf([&](const auto& entry) { return !entry.value().running && !inTree.contains(entry.key()); });
}

void ToolpathManager::pollProgress()
{
    for (const ToolpathPtr& toolpath : allToolpaths()) {
        if (isCalculating(toolpath.get()))
            emit progressChanged(toolpath.get());
    }
    const std::scoped_lock lock(m_stateMutex);
    // This looks at the states and not at the tree, so runs of removed toolpaths keep the timer
    // going too. startCalculation() starts it again.
    if (std::none_of(m_states.cbegin(), m_states.cend(), [](const ToolpathRunState& state) { return state.running; }))
        m_progressTimer.stop();
}

void ToolpathManager::updateCalculatingState()
{
    const bool calculating =
        std::ranges::any_of(allToolpaths(), [this](const auto& toolpath) { return isCalculating(toolpath.get()); });
    // The signal is sent only when the value flips: if one of two runs ends, it stays true and
    // nothing is emitted.
    if (std::exchange(m_calculating, calculating) != calculating)
        emit toolpathsCalculatingChanged();
}

ToolpathRunState ToolpathManager::toolpathState(const IToolpath* toolpath) const
{
    // The state is returned as a copy made under the lock, so its fields belong together and can
    // be read without the mutex. An unknown uuid gives a default state.
    const std::scoped_lock lock(m_stateMutex);
    return toolpath ? m_states.value(toolpath->uuid()) : ToolpathRunState{};
}

bool ToolpathManager::isCalculating(const IToolpath* toolpath) const
{
    return toolpathState(toolpath).running;
}

ToolpathResultPtr ToolpathManager::result(const IToolpath* toolpath) const
{
    const ToolpathRunState state = toolpathState(toolpath);
    // This is null during a run and after a cancelled one, whereas resultError() and
    // renderContours() go on using the last stored result.
    return state.current && !state.running ? state.result : nullptr;
}

double ToolpathManager::machineTime(const IToolpath* toolpath) const
{
    return toolpathState(toolpath).machineTime;
}

ToolpathManager::ResultError ToolpathManager::resultError(const IToolpath* toolpath) const
{
    const ToolpathResultPtr last = toolpathState(toolpath).result;
    return last ? ResultError{last->status, last->message} : ResultError{};
}

QList<QPolygonF> ToolpathManager::renderContours(const IToolpath* toolpath) const
{
    const ToolpathResultPtr last = toolpathState(toolpath).result;
    return last ? last->renderContours : QList<QPolygonF>();
}

double ToolpathManager::progress(const IToolpath* toolpath) const
{
    const ToolpathRunState state = toolpathState(toolpath);
    // The copied state shares the progress object, so it stays valid even if storeResult() resets
    // the stored pointer now.
    if (state.running)
        return state.progress->Fraction();
    return state.current ? 1.0 : 0.0;
}
