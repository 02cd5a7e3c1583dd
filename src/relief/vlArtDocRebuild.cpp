// The background rebuild of the relief document: one run at a time, and at most one more waiting.

#include "foundation/Exception.h"
#include "foundation/Log.h"
#include "relief/CompositeRebuildWorker.h"
#include "relief/vlArtDoc.h"

#include <QThread>

#include <optional>

namespace {

constexpr int ProgressTotal = CompositeRebuildWorker::ProgressTotal;

// Clones the components so that the worker has objects of its own while the interface thread goes
// on editing. The list comes by value, so its pointers can be replaced in place. A clone that
// throws gives an empty result, which the caller turns into a failed rebuild.
std::optional<art::ComponentList> snapshotOf(art::ComponentList components)
{
    try {
        for (art::ComponentPtr& component : components)
            component = component->clone();
        return components;
    } catch (...) {
        kr::LogCurrentException("Unable to snapshot composite model");
    }
    return std::nullopt;
}

} // namespace

bool vlArtDoc::isCompositeBusy() const
{
    // The stale mark covers edits made with `Rebuild::Later`, when no run is active or waiting.
    return m_rebuildRunning || m_rebuildPending || m_composite.isStale();
}

void vlArtDoc::rebuildCompositeModel()
{
    invalidateComposite();
    // A flag is enough: however many requests arrive during a run, one more run with the latest
    // components answers them all.
    if (m_rebuildRunning)
        m_rebuildPending = true;
    else
        startCompositeRebuild();
}

void vlArtDoc::startCompositeRebuild()
{
    m_rebuildRunning = true;
    // Requests up to now are met by the snapshot taken below.
    m_rebuildPending = false;
    emit calculationProgress(0, ProgressTotal);

    std::optional<ComponentList> snapshot = snapshotOf(components());
    if (!snapshot || !startWorker(std::move(*snapshot)))
        failRebuild();
}

bool vlArtDoc::startWorker(ComponentList snapshot)
{
    // The lambda for `finished` holds a share of the result, so it is still there when
    // `finishRebuild` reads it.
    const auto result = std::make_shared<CompositeRebuildResult>();
    auto* worker = new CompositeRebuildWorker(std::move(snapshot), m_composite.grid(), m_changeCounter, result);
    auto* thread = new QThread(this);
    m_rebuildThreads.append(thread);
    const auto releaseThread = [this, thread] {
        m_rebuildThreads.removeOne(thread);
        // `finished` is emitted a moment before the thread has ended.
        thread->wait();
        thread->deleteLater();
    };

    // Queued delivery runs the slots on the document's thread, though the worker emits from its
    // own.
    connect(worker, &ProgressWorker::progress, this, &vlArtDoc::calculationProgress, Qt::QueuedConnection);
    connect(worker, &ProgressWorker::finished, thread, &QThread::quit, Qt::QueuedConnection);
    connect(
        worker, &ProgressWorker::finished, this, [this, result] { finishRebuild(*result); }, Qt::QueuedConnection);
    connect(thread, &QThread::finished, this, releaseThread);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    if (worker->startOn(thread))
        return true;

    // After a failed start, the cleanup tied to the end of the thread is done by hand.
    worker->deleteLater();
    releaseThread();
    return false;
}

void vlArtDoc::finishRebuild(const CompositeRebuildResult& result)
{
    // Checked before validity, so a failure is not reported when a newer run follows at once.
    // `m_rebuildRunning` stays true across the two.
    if (m_rebuildPending) {
        startCompositeRebuild();
        return;
    }
    if (!result.valid) {
        failRebuild();
        return;
    }

    // Cleared before the signals, so that a slot asking for a rebuild starts one instead of
    // queuing behind a run that is over.
    m_rebuildRunning = false;
    // An edit with `Rebuild::Later` raises the counter without queuing a run. A result started at
    // 7 is then dropped at 8, and the composite stays stale.
    if (result.changeCounter == m_changeCounter) {
        m_composite.setCompositeRelief(result.relief);
        emit compositeRebuilt(result.image);
        emit renderDataComplete(result.triangles);
    }
    emit calculationProgress(ProgressTotal, ProgressTotal);
}

void vlArtDoc::failRebuild()
{
    m_rebuildRunning = false;
    m_rebuildPending = false;
    emit calculationProgress(ProgressTotal, ProgressTotal);
    emit rebuildFailed(tr("Model Error"),
                       tr("The 3D model could not be rebuilt, and toolpaths will not be calculated until it is. "
                          "Try a lower model resolution, or disable the component that was changed last."));
}
