/*
 * Actions move between two stacks: a push adds to the undo list and empties the redo list, while
 * undo and redo run the last entry against the document and move it across. Checkpoints are
 * ordinary entries in the undo list, so they keep their place among the actions. Searching back
 * for one gives the point from which later steps are folded into a single action.
 */
#include "document/UndoHistory.h"

namespace {

/// Compared by address, so that no name or tag of another action can pass for a checkpoint.
constexpr char CheckpointTag[] = "INTERNAL_CHECKPOINT";

class undo_checkpoint final : public undo_action {
public:
    undo_checkpoint() : undo_action(QString::fromLatin1(CheckpointTag)) { tag = CheckpointTag; }

    bool redo(CADDoc*) override { return true; }
    bool undo(CADDoc*) override { return true; }
};

bool isCheckpoint(const UndoActionPtr& action)
{
    return action->tag == CheckpointTag;
}

} // namespace

void UndoHistory::push(UndoActionPtr action)
{
    // An action may arrive already applied; running it again would change the document twice.
    if (!action->isDone())
        action->redo(document);
    redoList.clear();
    undoList.append(std::move(action));
}

bool UndoHistory::undo()
{
    if (!canUndo())
        return false;
    // The action changes lists even when it reports failure.
    const UndoActionPtr action = undoList.takeLast();
    const bool reverted = action->undo(document);
    redoList.append(action);
    return reverted;
}

bool UndoHistory::redo()
{
    if (!canRedo())
        return false;
    const UndoActionPtr action = redoList.takeLast();
    const bool applied = action->redo(document);
    undoList.append(action);
    return applied;
}

const char* UndoHistory::lastTag() const
{
    return canUndo() ? undoList.last()->tag : nullptr;
}

void UndoHistory::addCheckpoint()
{
    push(std::make_shared<undo_checkpoint>());
}

bool UndoHistory::hasCheckpoint() const
{
    return latestCheckpoint() >= 0;
}

bool UndoHistory::atCheckpoint() const
{
    return canUndo() && isCheckpoint(undoList.last());
}

void UndoHistory::removeLatestCheckpoint()
{
    if (const qsizetype position = latestCheckpoint(); position >= 0)
        undoList.removeAt(position);
}

void UndoHistory::removeCheckpoints()
{
    undoList.removeIf(isCheckpoint);
}

void UndoHistory::collapseToCheckpoint(const QString& name)
{
    const qsizetype position = latestCheckpoint();
    if (position < 0)
        return;
    // Copied out before resize() drops them. With [A, checkpoint, B, C] the position is 1, and the
    // list becomes [A, action of B and C]. If nothing follows the checkpoint, only the marker
    // goes.
    const QList<UndoActionPtr> steps = undoList.sliced(position + 1);
    undoList.resize(position);
    if (!steps.isEmpty())
        undoList.append(CreateUndo(name, steps));
}

void UndoHistory::clearRedo()
{
    redoList.clear();
}

void UndoHistory::clearAll()
{
    undoList.clear();
    redoList.clear();
}

qsizetype UndoHistory::latestCheckpoint() const
{
    // An empty list starts at -1, which skips the loop and means "none".
    qsizetype position = undoList.size() - 1;
    while (position >= 0 && !isCheckpoint(undoList[position]))
        --position;
    return position;
}
