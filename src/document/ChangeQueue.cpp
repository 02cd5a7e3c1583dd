/*
 * Collects changed elements and layer ids in sets, so repeated changes merge, and lets a
 * single-shot timer call back once per batch. A mutex guards the sets, and take() hands them over
 * and leaves them empty.
 */
#include "document/ChangeQueue.h"

#include <chrono>
#include <utility>

namespace {
constexpr std::chrono::milliseconds BatchDelay{1};
}

ChangeQueue::ChangeQueue(std::function<void()> onBatch)
{
    changeTimer.setSingleShot(true);
    changeTimer.setInterval(BatchDelay);
    changeTimer.callOnTimeout(std::move(onBatch));
}

void ChangeQueue::addElement(const DocElementExPtr& element)
{
    const std::scoped_lock lock(changeMutex);
    changes.elements.insert(element);
    // The layer is queued along with the element, because the receiver redraws whole layers.
    changes.layerIds.insert(element->layerId());
    schedule();
}

void ChangeQueue::addLayers(const QStringList& layerIds)
{
    const std::scoped_lock lock(changeMutex);
    for (const QString& id : layerIds)
        changes.layerIds.insert(id);
    schedule();
}

DocChanges ChangeQueue::take()
{
    const std::scoped_lock lock(changeMutex);
    return std::exchange(changes, {});
}

void ChangeQueue::schedule()
{
    // A running timer is not restarted, so a steady stream of changes cannot keep putting off the
    // batch.
    if (!changeTimer.isActive())
        changeTimer.start();
}
