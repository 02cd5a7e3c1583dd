/*
 * Tests the undo history with actions that append their name to one shared string, so the order of
 * applying and reverting can be read as text. Taking the trace also empties it, so a check covers
 * what ran since the previous take. The document under test comes from the base fixture.
 */
#include "DocumentFixture.h"

#include <QSignalSpy>

namespace {

/// Actions that only write down that they ran: "a" when applied, "-a" when reverted.
struct HistoryFixture : DocumentFixture {
    // The name is copied into both lambdas, but the trace is reached through the fixture, which
    // must outlive the action.
    UndoActionPtr step(const std::string& name)
    {
        return CreateUndoRedo(
            "Step", [=, this] { trace += name; }, [=, this] { trace += "-" + name; });
    }

    std::string takeTrace() { return std::exchange(trace, {}); }

    std::string trace;
};

} // namespace

TEST_CASE_FIXTURE(HistoryFixture, "an action runs once however often it is asked to")
{
    const UndoActionPtr action = step("a");
    CHECK_FALSE(action->undo(&doc));
    CHECK(action->redo(&doc));
    CHECK_FALSE(action->redo(&doc));
    // The action has run already, so the push records it without running it again, and the trace
    // holds a single "a".
    doc.pushUndo(action);
    CHECK(takeTrace() == "a");

    // This action counts as applied from the start: the push runs nothing, and the trace begins
    // with the undo.
    doc.pushUndo(CreateUndoRedoDone(
        "Done", [&](CADDoc*) { trace += "b"; }, [&](CADDoc*) { trace += "-b"; }));
    doc.undo();
    doc.redo();
    CHECK(takeTrace() == "-bb");
}

TEST_CASE_FIXTURE(HistoryFixture, "joined actions are undone in reverse")
{
    SUBCASE("a pair")
    {
        doc.pushUndo(CreateUndo("Pair", step("a"), step("b")));
    }
    SUBCASE("a list with a part that is applied already")
    {
        const UndoActionPtr first = step("a");
        // The push then has only "b" left to run. The trace reads "ab", then "-b-a" from the undo
        // and "ab" from the redo, the same as for the pair.
        first->redo(&doc);
        doc.pushUndo(CreateUndo("List", {first, step("b")}));
    }
    doc.undo();
    doc.redo();
    CHECK(takeTrace() == "ab-b-aab");
}

TEST_CASE_FIXTURE(HistoryFixture, "the history signals only what happened, and a push ends redo")
{
    const QSignalSpy changed(&doc, &CADDoc::undoChanged);
    const QSignalSpy completed(&doc, &CADDoc::undoCompleted);
    doc.pushUndo(nullptr);
    doc.undo();
    doc.redo();
    CHECK(changed.isEmpty());

    const UndoActionPtr tagged = step("a");
    tagged->tag = "Trim";
    doc.pushUndo(tagged);
    CHECK(doc.lastUndoTag() == tagged->tag);
    doc.undo();
    doc.redo();
    // The push, the undo and the redo each signal undoChanged, while undoCompleted comes once for
    // the three.
    CHECK(changed.size() == 3);
    CHECK(completed.size() == 1);

    doc.undo();
    REQUIRE(doc.canRedo());
    doc.pushUndo(step("b"));
    CHECK_FALSE(doc.canRedo());
}

TEST_CASE_FIXTURE(HistoryFixture, "a command's steps after a checkpoint can be cancelled, kept or folded")
{
    doc.pushUndo(step("a"));
    doc.addCheckpoint();
    CHECK(doc.atCheckpoint());
    doc.pushUndo(step("b"));
    doc.pushUndo(step("c"));
    // Drops "abc", so the check after the subcases sees only what was reverted.
    takeTrace();

    SUBCASE("cancelled")
    {
        doc.undoToCheckpoint();
    }
    SUBCASE("kept")
    {
        doc.removeCheckpoints();
        doc.undo();
        doc.undo();
    }
    SUBCASE("folded")
    {
        // Turns "b" and "c" into one step, so a single undo reverts both where the kept steps need
        // two.
        doc.collapseUndoToCheckpoint("Edit tabs");
        doc.undo();
    }
    CHECK(takeTrace() == "-c-b");
    CHECK_FALSE(doc.hasCheckpoint());
    doc.undo();
    CHECK(takeTrace() == "-a");
    CHECK_FALSE(doc.canUndo());
}

TEST_CASE_FIXTURE(HistoryFixture, "cancelling never reaches back into earlier work")
{
    doc.addCheckpoint();
    doc.pushUndo(step("a"));
    SUBCASE("after a cancelled command was redone")
    {
        doc.undoToCheckpoint();
        while (doc.canRedo())
            doc.redo();
        CHECK_FALSE(doc.hasCheckpoint());
    }
    // Deliberately empty: the code below runs with the first checkpoint still lying under "a", and
    // cancelling must stop at the nearer one.
    SUBCASE("with an earlier checkpoint still in the history") {}

    doc.pushUndo(step("b"));
    doc.addCheckpoint();
    doc.pushUndo(step("c"));
    takeTrace();
    doc.undoToCheckpoint();
    CHECK(takeTrace() == "-c");
}

TEST_CASE_FIXTURE(HistoryFixture, "undo leaves nothing selected that is not in the document")
{
    const DocElementExPtr kept = addCircle();
    doc.pushUndo(step("a"));
    // The second element was never added to the document. The step itself does not touch the
    // selection, so it is the undo that must drop the stray element and signal once.
    doc.setSelection({kept, makeElement(newUuid(), circleAt(0.0))});
    const QSignalSpy selectionChanged(&doc, &CADDoc::selectionChanged);
    doc.undo();
    CHECK(doc.selectedElements() == ElementList{kept});
    CHECK(selectionChanged.size() == 1);
}
