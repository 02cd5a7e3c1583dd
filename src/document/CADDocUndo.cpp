// The document's side of the undo history: the signals and the tidying that go with each step.

#include "document/CADDoc.h"

#include "document/ElementStore.h"
#include "document/UndoHistory.h"
#include "relief/vlArtDoc.h"

void CADDoc::pushUndo(UndoActionPtr action)
{
    // A null action is ignored and leaves history and signals untouched. Otherwise the history
    // takes over ownership.
    if (!action)
        return;
    m_history->push(std::move(action));
    emit undoChanged();
}

void CADDoc::undo()
{
    if (!canUndo())
        return;
    m_history->undo();
    // The selection is tidied before undoCompleted, so its receivers find no selected element that
    // has left the document.
    afterHistoryStep();
    emit undoCompleted();
}

void CADDoc::redo()
{
    if (!canRedo())
        return;
    m_history->redo();
    afterHistoryStep();
}

void CADDoc::afterHistoryStep()
{
    if (m_artDoc->isCompositeBusy())
        m_artDoc->rebuildCompositeModel();

    // A step can take elements out of the store while the selection still holds them. takeIf()
    // drops just those; unlike removeFromSelection(), it leaves group mates that are still in the
    // document selected.
    const auto isGone = [this](const DocElementExPtr& element) { return !m_elements->contains(element.get()); };
    if (!m_selection->takeIf(isGone).isEmpty())
        announceSelection();
    emit undoChanged();
}

bool CADDoc::canUndo() const
{
    return m_history->canUndo();
}

bool CADDoc::canRedo() const
{
    return m_history->canRedo();
}

const char* CADDoc::lastUndoTag() const
{
    return m_history->lastTag();
}

void CADDoc::clearRedo()
{
    m_history->clearRedo();
    emit undoChanged();
}

void CADDoc::clearUndo()
{
    m_history->clearAll();
    emit undoChanged();
}

void CADDoc::addCheckpoint()
{
    m_history->addCheckpoint();
}

bool CADDoc::hasCheckpoint() const
{
    return m_history->hasCheckpoint();
}

bool CADDoc::atCheckpoint() const
{
    return m_history->atCheckpoint();
}

// Each step goes through undo(), so the selection is tidied and the signals are emitted every
// time. The checkpoint is removed only after the loop, which needs it as its stopping point.
void CADDoc::undoToCheckpoint()
{
    if (!hasCheckpoint())
        return;
    while (hasCheckpoint() && !atCheckpoint())
        undo();
    m_history->removeLatestCheckpoint();
    emit undoChanged();
}

void CADDoc::removeCheckpoints()
{
    m_history->removeCheckpoints();
}

void CADDoc::collapseUndoToCheckpoint(const QString& name)
{
    m_history->collapseToCheckpoint(name);
}
