#pragma once

#include "document/UndoAction.h"

/// A document's two lists of actions: those that can be undone and those that can be redone. Neither has a size limit.
/// A checkpoint is a marker in the undo list at which an interactive command began.
class UndoHistory {
public:
    explicit UndoHistory(CADDoc* owner) : document(owner) {}

    /// Applies the action unless it is applied already, records it, and forgets everything that could be redone.
    void push(UndoActionPtr action);
    /// These return what the action returned, and false when there is no action.
    bool undo();
    bool redo();

    bool canUndo() const { return !undoList.isEmpty(); }
    bool canRedo() const { return !redoList.isEmpty(); }
    const char* lastTag() const;

    void addCheckpoint();
    bool hasCheckpoint() const;
    bool atCheckpoint() const;
    void removeLatestCheckpoint();
    void removeCheckpoints();
    /// Replaces the latest checkpoint and the actions after it by one action of that name.
    void collapseToCheckpoint(const QString& name);

    void clearRedo();
    void clearAll();

private:
    /// The position of the latest checkpoint in the undo list, or -1.
    qsizetype latestCheckpoint() const;

    CADDoc* document;
    // In both lists the last entry is the next one to run.
    QList<UndoActionPtr> undoList;
    QList<UndoActionPtr> redoList;
};
