#pragma once

#include "elements/DocElementEx.h"

#include <QSet>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <mutex>

/// What changed in a document since the last batch.
struct DocChanges {
    /// Those whose geometry or groups changed.
    QSet<DocElementExPtr> elements;
    /// The layers touched by any change.
    QSet<QString> layerIds;
};

/// Collects a document's element changes, so that the work that follows an edit is done once per turn of the event
/// loop rather than once per element.
class ChangeQueue {
public:
    /// `onBatch` runs on the next turn of the event loop after a change, and is expected to take() it.
    explicit ChangeQueue(std::function<void()> onBatch);

    void addElement(const DocElementExPtr& element);
    void addLayers(const QStringList& layerIds);
    /// Everything collected so far. Later changes go to the next batch.
    DocChanges take();

private:
    void schedule();

    DocChanges changes;
    std::mutex changeMutex;
    QTimer changeTimer;
};
