/*
 * Exercises edits of the toolpath tree through undo actions, through drops on the item model and
 * through direct calls to the manager. The cases start from a small tree of two groups, and
 * compare either its short text form or its full JSON before and after. Undo has to bring back the
 * earlier state exactly, and a refused edit has to leave the tree alone. A model tester watches
 * the signals meanwhile.
 */
#include "ProbeToolpath.h"

#include <QAbstractItemModelTester>
#include <QMimeData>

#include <random>

using namespace DocActions;

namespace {

/// The tree "abc|d".
struct TreeFixture : ToolpathFixture {
    // Members are initialised in the order they are declared, and that order builds the tree: a, b
    // and c follow the first group, d the second. The tester comes last, as it needs the model,
    // and in fatal mode it aborts the run at the first inconsistency.
    ToolpathGroupPtr first = manager.addGroup();
    std::shared_ptr<ProbeToolpath> a = addProbe("a");
    std::shared_ptr<ProbeToolpath> b = addProbe("b");
    std::shared_ptr<ProbeToolpath> c = addProbe("c");
    ToolpathGroupPtr second = manager.addGroup();
    std::shared_ptr<ProbeToolpath> d = addProbe("d");
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};

    QJsonArray json() const
    {
        // Groups and their toolpaths go into one flat array, so a change of order, of group or of
        // a setting makes two snapshots differ.
        QJsonArray items;
        for (const ToolpathGroupPtr& group : manager.groups()) {
            items.append(group->toJson());
            for (const ToolpathPtr& toolpath : group->toolpathList())
                items.append(toolpath->toJson());
        }
        return items;
    }

    UndoActionPtr randomEdit(std::mt19937& random)
    {
        // The limit must not be zero, as the remainder would be undefined. Hence the early return
        // without groups.
        const auto below = [&](qsizetype limit) { return static_cast<int>(random() % limit); };
        const auto fresh = std::make_shared<ProbeToolpath>(&doc, newUuidString());
        if (manager.groups().isEmpty())
            return addToolpathGroupAction(&doc, {});
        const ToolpathGroupPtr group = manager.groups().at(below(manager.groups().size()));
        const auto any = [&] { return manager.toolpathAt(below(manager.toolpathCount())); };

        // Without toolpaths any() would draw from an empty range, so the choice falls on case 0,
        // which needs only a group.
        switch (manager.toolpathCount() == 0 ? 0 : below(14)) {
        case 0:
            return createAddToolpathAction(&doc, fresh, group->uuid());
        case 1:
            return createAddToolpathAction(&doc, ToolpathList{fresh} + any()->duplicate(), {});
        case 2:
            return insertToolpathAction(&doc, fresh, {group->uuid(), below(3)});
        case 3:
            // Here the toolpath is in the tree before its action is made, so the action has to
            // cope with an addition that has already happened.
            manager.appendToolpath(fresh, group);
            return createAddToolpathAction(&doc, fresh, {});
        case 4:
            // The three draws may name the same toolpath more than once.
            return removeToolpathsAction(&doc, {any(), any(), any()});
        case 5:
        case 6:
            // The index runs from -1 to 2 whatever the group's size, so it can also lie past the
            // end.
            return moveToolpathAction(&doc, any()->uuid(), {group->uuid(), below(4) - 1});
        case 7:
            return setToolpathEnabledAction(&doc, any()->uuid(), below(2) == 0);
        case 8:
            return setToolpathGroupEnabledAction(&doc, group->uuid(), !group->isEnabled());
        case 9:
            return addToolpathGroupAction(&doc, {});
        case 10:
            return removeToolpathGroupAction(&doc, group->uuid());
        case 11:
            return moveToolpathGroupAction(&doc, group->uuid(), below(3));
        case 12:
            return renameToolpathGroupAction(&doc, group->uuid(), QString::number(below(5)));
        default:
            const ToolpathPtr old = any();
            // The edit is already in the tree when the action is made, which is why the action is
            // given both the old toolpath and the one now stored.
            edit(old, [&](ProbeToolpath& copy) { copy.setRpm(below(3)); });
            return editToolpathAction("Edit", old, stored(old));
        }
    }
};

} // namespace

TEST_CASE_FIXTURE(TreeFixture, "random edits of the tree are undone and redone exactly")
{
    // The fixed seed repeats the same draws in each run, so that a failure can be reproduced.
    std::mt19937 random(5);
    QList<QJsonArray> states{json()};
    while (states.size() < 300) {
        // An edit may yield no action. It then adds no snapshot either, which keeps one undo step
        // between neighbouring states.
        if (const UndoActionPtr action = randomEdit(random)) {
            doc.pushUndo(action);
            states.append(json());
        }
    }
    // The last state is the present tree, so the first undo must reach the one before it. With 300
    // states that is index 298, after 299 edits.
    for (qsizetype i = states.size() - 2; i >= 0; --i) {
        doc.undo();
        REQUIRE(json() == states[i]);
    }
    for (qsizetype i = 1; i < states.size(); ++i) {
        doc.redo();
        REQUIRE(json() == states[i]);
    }
    CHECK(errors.isEmpty());
    doc.newDocument();
    CHECK(model.rowCount() == 0);
    CHECK_FALSE(doc.needsSave());
}

TEST_CASE_FIXTURE(TreeFixture, "one dropped toolpath moves, undoably, unless it lands where it is")
{
    const auto at = [&](const auto& item) { return model.indexOf(item.get()); };
    // Gives the tree as the drop left it, then undoes the drop, so that each check starts from
    // "abc|d". A refused drop has no step of its own to undo.
    const auto drop = [&](const QModelIndexList& dragged, int row, const QModelIndex& parent) -> std::string {
        const std::unique_ptr<QMimeData> data(model.mimeData(dragged));
        if (!model.dropMimeData(data.get(), Qt::MoveAction, row, 0, parent))
            return "refused";
        const std::string moved = tree();
        doc.undo();
        return moved;
    };
    // The row is counted with the dragged toolpath still in place: row 2 is the gap before c,
    // which gives "bac".
    CHECK(drop({at(a)}, 2, at(first)) == "bac|d");
    CHECK(drop({at(a)}, -1, at(first)) == "bca|d");
    // Dropped onto a toolpath, the dragged one goes in front of it; dropped onto a group, it goes
    // to the end.
    CHECK(drop({at(c)}, -1, at(a)) == "cab|d");
    // The dragged group is passed over, since just one toolpath is among the items.
    CHECK(drop({at(first), at(a)}, -1, at(d)) == "bc|ad");
    // In front of b is where a already stands, so there is nothing to move.
    CHECK(drop({at(a)}, -1, at(b)) == "refused");
    CHECK(drop({at(a)}, -1, at(a)) == "refused");
    CHECK(drop({at(c)}, -1, at(first)) == "refused");
    CHECK(drop({at(a), at(b)}, -1, at(second)) == "refused");
    CHECK(drop({at(first)}, -1, at(second)) == "refused");
    CHECK(drop({at(a)}, 0, {}) == "refused");
    CHECK(tree() == "abc|d");
}

TEST_CASE_FIXTURE(TreeFixture, "a toolpath is disabled by a move into a disabled group, until the move is undone")
{
    // The group is disabled outside the undo history, so the undo below takes back the move alone.
    manager.setGroupEnabled(second, false);
    doc.pushUndo(moveToolpathAction(&doc, a->uuid(), {second->uuid()}));
    CHECK_FALSE(stored(a)->isEnabled());
    CHECK(model.indexOf(stored(a).get()).data(Qt::FontRole).value<QFont>().strikeOut());
    doc.undo();
    CHECK(stored(a)->isEnabled());
}

TEST_CASE_FIXTURE(TreeFixture, "deleting a group takes along the linked parts in other groups")
{
    // d links to b in the other group, so removing d's group removes b as well. Undo has to put b
    // back between a and c.
    d->partner = b->uuid();
    doc.pushUndo(removeToolpathGroupAction(&doc, second->uuid()));
    CHECK(tree() == "ac");
    doc.undo();
    CHECK(tree() == "abc|d");
}

TEST_CASE_FIXTURE(TreeFixture, "a replaced toolpath keeps its row, its enabled flag and the hover")
{
    const QPersistentModelIndex row = model.indexOf(b.get());
    manager.setHoveredToolpath(b.get());
    // Clears the unsaved state, so that needsSave() below can only come from the edit.
    doc.markSaved();
    edit(b, [](ProbeToolpath& copy) {
        copy.setName("B");
        copy.setEnabled(false);
    });
    CHECK(row.data() == "B - EMPTY TOOLPATH");
    CHECK(stored(b)->isEnabled());
    CHECK(manager.isHovered(stored(b).get()));
    CHECK(doc.needsSave());

    manager.discardToolpath(b.get());
    CHECK(tree() == "ac|d");
    CHECK_FALSE(manager.isHovered(b.get()));
}

TEST_CASE_FIXTURE(TreeFixture, "an edit that does not fit the tree is reported and changes nothing")
{
    // Has the uuid of a but another type id, so that the kind is the sole reason to refuse it.
    struct OtherKind : ProbeToolpath {
        using ProbeToolpath::ProbeToolpath;
        const char* typeIdLiteral() const override { return "other"; }
    };
    const QJsonArray before = json();
    CHECK_FALSE(manager.replaceToolpath(std::make_shared<OtherKind>(&doc, a->uuid())));
    CHECK_FALSE(manager.replaceToolpath(a->clone("{new}")));
    CHECK_FALSE(manager.insertToolpath(a, {second->uuid()}));
    CHECK_FALSE(manager.insertToolpath(a->clone("{new}"), {"{gone}"}));
    CHECK_FALSE(manager.moveToolpath(a->uuid(), {"{gone}"}));
    CHECK_FALSE(manager.removeToolpath("{gone}"));
    CHECK_FALSE(manager.addToolpathGroup(first, -1));
    CHECK_FALSE(manager.removeGroup("{gone}"));
    CHECK_FALSE(manager.moveGroup("{gone}", 0));

    CHECK(json() == before);
    // Nine refused calls, one message each.
    REQUIRE(errors.size() == 9);
    CHECK(errors.first() == "Couldn't update the toolpath \"a\": it's a probe, not a other. The document may no "
                            "longer match the undo history. Consider saving a copy of your file.");
}
