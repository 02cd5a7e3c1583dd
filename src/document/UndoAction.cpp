/*
 * Turns functions into history steps that track whether their change is applied. Single changes
 * and lists of parts both become an undo_redo_func, while a pair becomes a mua2, which has no
 * state of its own and asks its two parts. Combined steps go through the parts' own redo and undo,
 * so a part that is already in the wanted state is skipped.
 */
#include "document/UndoAction.h"

#include <algorithm>

namespace {

enum class State { Reverted, Applied };

/// The action behind almost every edit. Its state makes a repeated redo or undo harmless.
class undo_redo_func final : public undo_action {
public:
    undo_redo_func(QString actionName, DocumentFunction redo, DocumentFunction undo, State state)
        : undo_action(std::move(actionName)), redoFunction(std::move(redo)), undoFunction(std::move(undo)),
          done(state == State::Applied)
    {
    }

    bool redo(CADDoc* doc) override
    {
        if (done)
            return false;
        redoFunction(doc);
        // Set only after the function has returned: if it throws, the action still counts as not
        // applied.
        done = true;
        return true;
    }

    bool undo(CADDoc* doc) override
    {
        if (!done)
            return false;
        undoFunction(doc);
        done = false;
        return true;
    }

    bool isDone() const override { return done; }

private:
    DocumentFunction redoFunction;
    DocumentFunction undoFunction;
    bool done;
};

/// Two actions as one step. The second may build on the first, so it is reverted first.
class mua2 final : public undo_action {
public:
    mua2(QString actionName, UndoActionPtr firstAction, UndoActionPtr secondAction)
        : undo_action(std::move(actionName)), first(std::move(firstAction)), second(std::move(secondAction))
    {
    }

    bool redo(CADDoc* doc) override
    {
        // Both results are stored first, because calls joined by && would skip the second part
        // whenever the first returned false.
        const bool firstApplied = first->redo(doc);
        const bool secondApplied = second->redo(doc);
        return firstApplied && secondApplied;
    }

    bool undo(CADDoc* doc) override
    {
        const bool secondReverted = second->undo(doc);
        const bool firstReverted = first->undo(doc);
        return firstReverted && secondReverted;
    }

    // With just one part applied this is false, yet undo still reverts that part.
    bool isDone() const override { return first->isDone() && second->isDone(); }

private:
    UndoActionPtr first;
    UndoActionPtr second;
};

} // namespace

UndoActionPtr CreateUndoRedo(QString name, DocumentFunction redo, DocumentFunction undo)
{
    return std::make_shared<undo_redo_func>(std::move(name), std::move(redo), std::move(undo), State::Reverted);
}

UndoActionPtr CreateUndoRedo(QString name, std::function<void()> redo, std::function<void()> undo)
{
    // The wrappers accept the document and drop it, for functions that already hold what they work
    // on.
    return CreateUndoRedo(
        std::move(name), [redo = std::move(redo)](CADDoc*) { redo(); }, [undo = std::move(undo)](CADDoc*) { undo(); });
}

UndoActionPtr CreateUndoRedoDone(QString name, DocumentFunction redo, DocumentFunction undo)
{
    return std::make_shared<undo_redo_func>(std::move(name), std::move(redo), std::move(undo), State::Applied);
}

UndoActionPtr CreateUndo(QString name, const QList<UndoActionPtr>& parts)
{
    // If only the first of two parts is applied, the step starts as Reverted: redo runs just the
    // second, and undo then reverts both. An empty list counts as applied.
    const bool allDone = std::ranges::all_of(parts, &undo_action::isDone);
    const auto redoAll = [parts](CADDoc* doc) {
        for (const UndoActionPtr& part : parts)
            part->redo(doc);
    };
    // Later parts may build on earlier ones, so they are reverted first.
    const auto undoAll = [parts](CADDoc* doc) {
        for (auto part = parts.crbegin(); part != parts.crend(); ++part)
            (*part)->undo(doc);
    };
    return std::make_shared<undo_redo_func>(std::move(name), redoAll, undoAll,
                                            allDone ? State::Applied : State::Reverted);
}

UndoActionPtr CreateUndo(QString name, UndoActionPtr first, UndoActionPtr second)
{
    return std::make_shared<mua2>(std::move(name), std::move(first), std::move(second));
}
