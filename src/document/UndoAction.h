#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class CADDoc;

/// One step of the undo history: it knows how to apply a change to a document and how to revert it.
/// Actions come from the makers below and are run by CADDoc::pushUndo, on the interface thread only.
class undo_action {
public:
    undo_action(const undo_action&) = delete;
    undo_action& operator=(const undo_action&) = delete;
    virtual ~undo_action() = default;

    /// Applies the change, the first time and every later time. False when it was already applied.
    virtual bool redo(CADDoc* doc) = 0;
    /// Reverts the change. False when it was not applied.
    virtual bool undo(CADDoc* doc) = 0;
    /// Whether the change is currently applied.
    virtual bool isDone() const { return true; }

    /// The text that the history shows for this step.
    QString name;
    /// Lets a command recognise its own steps (see CADDoc::lastUndoTag). Must point at text that is never freed.
    const char* tag = nullptr;

protected:
    explicit undo_action(QString actionName) : name(std::move(actionName)) {}
};

/// A null pointer stands for "nothing to do"; CADDoc::pushUndo ignores it.
using UndoActionPtr = std::shared_ptr<undo_action>;
using DocumentFunction = std::function<void(CADDoc*)>;

/// An action that has yet to be applied: pushing it runs `redo`.
UndoActionPtr CreateUndoRedo(QString name, DocumentFunction redo, DocumentFunction undo);
UndoActionPtr CreateUndoRedo(QString name, std::function<void()> redo, std::function<void()> undo);

/// An action for a change that the caller has applied already: pushing it runs nothing.
UndoActionPtr CreateUndoRedoDone(QString name, DocumentFunction redo, DocumentFunction undo);

/// Several actions, none null, as one step: applied in order and reverted in reverse.
/// Parts that are applied already are not applied again.
UndoActionPtr CreateUndo(QString name, const QList<UndoActionPtr>& parts);
UndoActionPtr CreateUndo(QString name, UndoActionPtr first, UndoActionPtr second);
