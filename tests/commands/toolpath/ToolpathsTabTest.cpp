/*
 * Drives the Toolpaths tab through simulated clicks, menu picks, key presses and dialogs, then
 * compares the result with the document's ToolpathManager and the state of the widgets. Each case
 * builds its own ToolpathsTab, so no document or undo history passes from one case to the next.
 * Pockets come from addPocket, which waits until calculation has ended, so the checks that follow
 * see settled results. Commands are reached either through the tree's context menu or by name with
 * a list of ids.
 */
#include "ToolpathsTab.h"
#include "toolpaths/kinds/AdvancedVCarveToolpath.h"
#include "view/CADView.h"
#include "view/TempItem.h"

#include <QApplication>
#include <QComboBox>
#include <QMimeData>

namespace {

// Collects the bounds of the TempItem objects now shown in the scene, lowest in the stacking order
// first, so callers can compare against a list in fixed order. Hidden markers are skipped: an
// empty result means that nothing is outlined, not that no marker exists.
QList<QRectF> visibleMarkers(const ToolpathsTab& ui)
{
    QList<QRectF> outlines;
    for (QGraphicsItem* item : ui.view().scene()->items(Qt::AscendingOrder)) {
        if (const auto* marker = dynamic_cast<TempItem*>(item); marker && marker->isVisible())
            outlines.append(marker->outline().boundingRect());
    }
    return outlines;
}

} // namespace

TEST_CASE("the tree's menu edits groups, one undo step at a time")
{
    ToolpathsTab ui;
    const ToolpathPtr pocket = ui.addPocket();
    const ToolpathGroupPtr first = ui.toolpaths().groups().first();
    // The sole group cannot move up, so the command must leave no undo step. The check also relies
    // on addPocket adding its rectangle and toolpath without one.
    ui.pickFor(first, "Move Up");
    CHECK_FALSE(ui.doc().canUndo());

    ui.pickFor(first, "Create New Toolpath Group");
    ui.pickFor(first, "Move Down");
    // Once the first group has moved down, the newly created group is on top, under its generated
    // name.
    CHECK(ui.toolpaths().groups().first()->name() == "Group 2");
    ui.pickFor(first, "Rename Toolpath Group");
    ui.type("Lid");
    ui.answer("OK");
    CHECK(first->name() == "Lid");
    ui.screenshot("toolpaths-tab");
    ui.pickFor(first, "Disable");
    // The pocket is the one toolpath here, so index 0 shows that disabling or deleting a group
    // reaches the toolpaths inside it.
    CHECK_FALSE(ui.toolpaths().toolpathAt(0)->isEnabled());
    ui.pickFor(first, "Delete");
    CHECK(ui.toolpaths().toolpathCount() == 0);

    // Five edits were made: create, move down, rename, disable and delete. Five undos must
    // therefore empty the history; an edit that pushed two steps would leave canUndo true.
    for (int step = 0; step < 5; ++step)
        ui.press("Ctrl+Z");
    CHECK_FALSE(ui.doc().canUndo());
    CHECK(ui.toolpaths().groups() == ToolpathGroupList{first});
    // Comparing JSON checks content, so undo need not bring back the same object.
    CHECK(ui.toolpaths().toolpathAt(0)->toJson() == pocket->toJson());

    ui.doubleClickOn(ui.tree()->viewport(), ui.rowOf(first));
    CHECK_FALSE(first->isExpanded());
    // Three pixels inside the bottom right corner lies below the rows, where no item is hit and no
    // menu may open.
    ui.clickOn(ui.tree()->viewport(), ui.tree()->viewport()->rect().bottomRight() - QPoint(3, 3), Qt::RightButton);
    CHECK(QApplication::activePopupWidget() == nullptr);
}

TEST_CASE("a duplicate takes the given name, and the selected vectors if there are any")
{
    ToolpathsTab ui;
    const ToolpathPtr pocket = ui.addPocket();
    ui.pickFor(pocket, "Duplicate Toolpath");
    // Nothing is selected yet, so the choice to use the selected vectors is not on offer and the
    // copy keeps the source's element ids. The emptied name falls back to the source's name.
    CHECK_FALSE(ui.find("useSelected")->isEnabled());
    ui.fill("name", "");
    ui.answer("OK");
    REQUIRE(ui.toolpaths().toolpathCount() == 2);
    CHECK(ui.toolpaths().toolpathAt(1)->name() == pocket->name());
    CHECK(ui.toolpaths().toolpathAt(1)->elementIds() == pocket->elementIds());

    // With a circle selected, the copy takes the selection although useSelected is never clicked
    // here, so the dialog must turn it on by itself.
    ui.select({ui.add(CircleGeometry::create({80, 80}, 10))});
    ui.pickFor(pocket, "Duplicate Toolpath");
    ui.fill("name", "Round");
    ui.screenshot("duplicate-toolpath");
    ui.answer("OK");
    REQUIRE(ui.toolpaths().toolpathCount() == 3);
    CHECK(ui.toolpaths().toolpathAt(2)->name() == "Round");
    CHECK(ui.toolpaths().toolpathAt(2)->elementIds() == ui.doc().selectedElementIds());
}

TEST_CASE("a V-carving is duplicated and deleted with its pocket part, which can also go alone")
{
    ToolpathsTab ui;
    const auto vee = addToolpath<AdvancedVCarveToolpath>(ui.doc());
    const auto pocketPart = vee->createPocketOp();
    ui.toolpaths().appendToolpath(pocketPart);

    ui.run("DuplicateToolpath", {vee->uuid()});
    ui.answer("OK");
    // Two toolpaths become four, with the copies at 2 and 3. The copies must be linked to each
    // other, not to the originals.
    REQUIRE(ui.toolpaths().toolpathCount() == 4);
    CHECK(ui.toolpaths().toolpathAt(2)->getLinked() == ui.toolpaths().toolpathAt(3));
    // One undo has to remove both copies; otherwise deleting the V-carving and its pocket part
    // below would not bring the count to 0.
    ui.press("Ctrl+Z");

    ui.run("DeleteToolpath", {vee->uuid()});
    CHECK(ui.toolpaths().toolpathCount() == 0);
    ui.press("Ctrl+Z");
    // The link works in one direction for deletion: removing the pocket part leaves the V-carving
    // in place.
    ui.run("DeleteToolpath", {pocketPart->uuid()});
    CHECK(toolpathUuids(ui.toolpaths().allToolpaths()) == QStringList{vee->uuid()});
}

TEST_CASE("a command on the tree says when its target is missing")
{
    ToolpathsTab ui;
    // Each row holds a command, its message when run without an id, and its message for an id that
    // matches nothing. The texts are compared exactly, including whether they end in a full stop.
    const char* const cases[][3] = {
        {"EditToolpath", "No toolpath ID given to edit.", "Could not find toolpath to edit."},
        {"DeleteToolpath", "No toolpath given.", "Could not find toolpath."},
        {"DuplicateToolpath", "No toolpath given", "Could not find toolpath."},
        {"DeleteToolpathGroup", "No toolpath group given.", "Toolpath group could not be found"},
        {"RenameToolpathGroup", "No toolpath group ID provided.", "Could not find toolpath group to rename."},
    };
    for (const auto& [command, noneGiven, notFound] : cases) {
        ui.run(command);
        CHECK(ui.dismissMessage() == noneGiven);
        ui.run(command, {"gone"});
        CHECK(ui.dismissMessage() == notFound);
    }
}

TEST_CASE("the toolpath under the pointer is highlighted until the pointer leaves")
{
    ToolpathsTab ui;
    const ToolpathPtr pocket = ui.addPocket();
    // Sends a mouse move straight to the tree's viewport. sendEvent returns after the event has
    // been handled, so the hover state can be read at once.
    const auto hoverAt = [&](QPointF point) {
        QMouseEvent move(QEvent::MouseMove, point, point, Qt::NoButton, {}, {});
        QApplication::sendEvent(ui.tree()->viewport(), &move);
        return ui.toolpaths().isHovered(pocket.get());
    };
    CHECK(hoverAt(ui.rowOf(pocket)));
    // Thirty pixels below the middle of the row is off the pocket, so the highlight must go. It is
    // then set again to give the leave event something to clear.
    CHECK_FALSE(hoverAt(ui.rowOf(pocket) + QPoint(0, 30)));
    CHECK(hoverAt(ui.rowOf(pocket)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(ui.tree(), &leave);
    CHECK_FALSE(ui.toolpaths().isHovered(pocket.get()));
}

TEST_CASE("tiles are listed from the top, and the current one is outlined while the tab shows")
{
    ToolpathsTab ui;
    ui.doc().setDocumentSize(200, 300, 0);
    ui.doc().setTileSettings({.tile_height = 100, .tile_overlap_y = 10, .tile_margin_x = 20});
    ui.clickOn("tiling");
    // A height of 300 in tiles of 100 gives three. Tiles are numbered from the bottom, but the
    // list starts at the top, so row 0 of the box is tile 3.
    CHECK(ui.text("currentTile") == "1 of 3 (Bottom)");
    CHECK(ui.find<QComboBox>("currentTile")->itemText(0) == "3 of 3 (Top)");

    ui.choose("currentTile", "2 of 3 ");
    // The stored index counts from zero, so tile 2 is index 1.
    CHECK(ui.doc().tileSettings().tile_current_index == 1);
    // The first outline is the tile itself, from y 100 to 200. The second adds the margin of 20 on
    // the left and right and the overlap of 10 below and above: x from -20 to 220, y from 90 to
    // 210.
    CHECK(visibleMarkers(ui) == QList<QRectF>{{0, 100, 200, 100}, {-20, 90, 240, 120}});
    ui.screenshot("tiling");
    ui.showTab("Design");
    CHECK(visibleMarkers(ui).isEmpty());
    ui.showTab("Toolpaths");
    CHECK(visibleMarkers(ui).size() == 2);

    ui.clickOn("tiling");
    CHECK_FALSE(ui.doc().tileSettings().tiling_enabled);
    CHECK(visibleMarkers(ui).isEmpty());
}

TEST_CASE("nothing can be saved or simulated while toolpaths calculate")
{
    ToolpathsTab ui;
    QStringList states;
    // Records the label at each change of the calculating state, and appends "usable" if either
    // button is enabled at that moment. The expected pair is thus the busy text alone, then a
    // blank label with a button enabled.
    const auto connection = QObject::connect(&ui.toolpaths(), &ToolpathManager::toolpathsCalculatingChanged, [&] {
        const bool usable = ui.find("saveGcode")->isEnabled() || ui.find("simulationButton")->isEnabled();
        states.append(ui.text("calculatingLabel") + (usable ? "usable" : ""));
    });
    ui.addPocket();
    // The lambda refers to states, which is destroyed before ui, so it must not stay connected
    // while the window is torn down.
    QObject::disconnect(connection);
    CHECK(states == QStringList{"Calculating Toolpaths...", " usable"});
}

TEST_CASE("the highlight follows a toolpath that is dragged to another place")
{
    ToolpathsTab ui;
    const ToolpathPtr dragged = ui.addPocket();
    ui.addPocket();
    ui.clickOn(ui.tree()->viewport(), ui.rowOf(dragged));

    ToolpathModel* model = ui.toolpaths().model();
    const QModelIndex row = model->indexOf(dragged.get());
    // The caller owns the object that mimeData returns.
    const std::unique_ptr<QMimeData> data(model->mimeData({row}));
    // Dropping before row 2 means after the second toolpath. Once the dragged row has gone from
    // its old place at 0, it ends up at row 1.
    REQUIRE(model->dropMimeData(data.get(), Qt::MoveAction, 2, 0, row.parent()));
    CHECK(ui.tree()->currentIndex().row() == 1);
    CHECK(ui.tree()->currentIndex().data(ToolpathModel::UuidRole).toString() == dragged->uuid());
}
