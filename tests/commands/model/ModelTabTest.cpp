/*
 * Works the Model tab and its commands by clicks, drags, row menus and undo, then checks composite
 * heights, component bounds and the saved and undo state of the design. Components often go
 * straight onto the relief, which gives a known start without an undo step. Within a case the
 * state builds up, so expected coordinates and the number of undos follow from the earlier steps.
 */
#include "ModelWindow.h"

#include <QMimeData>
#include <QStandardItemModel>

using doctest::Approx;

TEST_CASE("disabling, reordering and deleting components rebuild the relief and mark the design")
{
    ModelWindow ui;
    CHECK_FALSE(ui.shows("commandBox"));
    ui.addSlab(10, 10, 50, 50, 5);
    ui.addSlab(10, 10, 50, 50, 2);
    // Equal replaces what lies below it instead of adding to it. As row 1 it turns 5 into 2; moved
    // to row 0 it comes first, and the other slab then adds 5 to its 2, giving 7.
    ui.relief().component(1)->setMergeType(art::MergeType::Equal);
    CHECK(ui.shows("commandBox"));

    ui.doc().markSaved();
    ui.pickForRow(1, "Disable");
    CHECK(ui.heightAt(30, 30) == 5);
    CHECK(ui.doc().needsSave());
    // Switching a component off changes what is saved but is not an undo step.
    CHECK_FALSE(ui.doc().canUndo());
    ui.pickForRow(1, "Enable");
    CHECK(ui.heightAt(30, 30) == 2);

    ui.doc().markSaved();
    ui.clickRow(1);
    QStandardItemModel* rows = ui.relief().componentModel();
    // The drop goes through the list's model, not the mouse. mimeData() hands over ownership,
    // hence the unique_ptr.
    const std::unique_ptr<QMimeData> dragged(rows->mimeData({rows->index(1, 0)}));
    rows->dropMimeData(dragged.get(), Qt::MoveAction, 0, 0, {});
    CHECK(ui.find<QListView>("listView")->currentIndex().row() == 0);
    CHECK(ui.heightAt(30, 30) == 7);
    CHECK(ui.doc().needsSave());

    // Row 0 is now the Equal slab, so 5 remains. Undo must bring it back in the same place, or the
    // height would not be 7 again.
    ui.pickForRow(0, "Delete");
    CHECK(ui.heightAt(30, 30) == 5);
    ui.menu("Edit", "Undo");
    CHECK(ui.heightAt(30, 30) == 7);
}

TEST_CASE("Show 3D frames the present stock, not the one that the 3-D view showed last")
{
    ModelWindow ui;
    ui.doc().setGridEnabled(true);
    const auto framesStockOf = [&ui](double width, double height) {
        // The sizes are captured by value because the returned predicate outlives this call. It
        // holds once the camera aims within 1 mm of the middle of the stock.
        return [&ui, width, height] {
            const QVector3D target = ui.find<SimulationWidget>("simulationView")->camera().target();
            return std::abs(target.x() - width / 2) < 1 && std::abs(target.y() - height / 2) < 1;
        };
    };
    ui.clickOn("show3dButton");
    ui.waitUntil(framesStockOf(200, 100));
    ui.clickOn("show3dButton");

    // The stock changes while the 3-D view is closed, so a camera kept from the first showing
    // would still aim at (100, 50) instead of (250, 150).
    ui.doc().setDocumentSize(500, 300, 0);
    ui.waitUntil([&ui] { return !ui.relief().isCompositeBusy(); });
    ui.clickOn("show3dButton");
    ui.waitUntil(framesStockOf(500, 300));
}

TEST_CASE("the frame of a clicked component moves, resizes and turns it, each as one undo step")
{
    ModelWindow ui;
    ui.relief().addComponent(reliefs::ramp(shapes::rectangle(20, 20, 40, 20), 0.1), vlArtDoc::Rebuild::Now);
    const std::string before = ui.modelBytes();
    const auto checkBounds = [&](const Point2d& low, const Point2d& high) {
        CHECK(ui.component().bounds().min == low);
        CHECK(ui.component().bounds().max == high);
    };
    ui.settle();
    ui.clickRow(0);
    ui.click({40, 30});
    CHECK_FALSE(ui.doc().canUndo());

    // The drag is (30, 10), so 20..60 by 20..40 becomes 50..90 by 30..50.
    ui.drag({40, 30}, {70, 40});
    checkBounds({50, 30}, {90, 50});
    ui.clickOn("scale");
    // The opposite corner (50, 30) stays put while the frame grows to 60 x 30.
    ui.drag({90, 50}, {110, 60});
    checkBounds({50, 30}, {110, 60});
    ui.clickOn("rotate");
    // About the centre (80, 45) the corner goes from (30, 15) to (-15, 30), a quarter turn, so the
    // frame becomes 30 wide and 60 high.
    ui.drag({110, 60}, {65, 75});
    checkBounds({65, 15}, {95, 75});
    CHECK(ui.heightAt(80, 45) == within(0.02, 4));
    ui.screenshot("tab-frame");

    ui.click({180, 90});
    CHECK_FALSE(ui.shows("transformBox"));
    ui.pickForRow(0, "Disable");
    // Three undos take back the move, the resize and the turn. Disable is not among the steps, so
    // the component must still be disabled afterwards.
    for (int step = 0; step < 3; ++step)
        ui.menu("Edit", "Undo");
    CHECK_FALSE(ui.component().enabled());
    ui.pickForRow(0, "Enable");
    // The second pair of parentheses makes doctest see a plain bool, so a failure does not print
    // the whole model.
    CHECK((ui.modelBytes() == before));
}

TEST_CASE("a component that was placed by hand stays there when it is edited")
{
    // Both kinds of component are tried on the unchanged 200 mm stock and on one of another width,
    // since resizing must not pull a moved component back either.
    for (const auto& job : {std::pair(false, 200), {true, 200}, {false, 250}, {true, 170}}) {
        const bool isMesh = job.first;
        const int stockWidth = job.second;
        CAPTURE(isMesh);
        CAPTURE(stockWidth);
        ModelWindow ui;
        ui.relief().addComponent(
            isMesh ? art::ComponentPtr(reliefs::wedge(ui.relief(), 40, 20, 1.0, {.offsetX = 40, .offsetY = 30}))
                   : reliefs::slab(ui.relief(), shapes::rectangle(20, 20, 40, 20), 2),
            vlArtDoc::Rebuild::Now);
        ui.settle();
        ui.clickRow(0);
        ui.drag({40, 30}, {140, 70});
        ui.doc().setDocumentSize(stockWidth, 100, 0);

        ui.doubleClickRow(0);
        // Applying twice also catches a position that is lost or shifted only by the second edit.
        // The last base of 3 under a height of 2 gives 5.
        for (const char* baseHeight : {"1", "3"}) {
            ui.fill("baseHeight", baseHeight);
            ui.clickOn("Apply");
        }
        CHECK(ui.heightAt(140, 70) == within(0.05, 5));
        CHECK(ui.isEmptyAt(40, 30));
    }
}

TEST_CASE("ModelMove drags the first component and positions the selected vectors")
{
    ModelWindow ui;
    ui.addSlab(20, 20, 40, 20, 5);
    const DocElementExPtr vector = ui.selectRectangle(150, 10, 10, 10);
    ui.run("ModelMove");
    ui.drag({40, 30}, {90, 60});
    CHECK(ui.heightAt(90, 60) == Approx(5));
    CHECK(ui.isEmptyAt(40, 30));

    // S switches the frame to scaling. Dragging the upper right corner to the centre halves the
    // width, and undoing that leaves the command running.
    ui.press("S");
    const Bounds2d box = ui.component().bounds();
    ui.drag({box.max.x, box.max.y}, {box.Center().x, box.Center().y});
    CHECK(ui.component().bounds().Width() == Approx(box.Width() / 2));
    ui.menu("Edit", "Undo");
    CHECK(ui.activeCommand() == "ModelMove");

    // Only x is typed, so the rectangle keeps its y and size.
    ui.fill("xValue", "170");
    CHECK(vector->geometry()->boundingRect() == QRectF(170, 10, 10, 10));
    ui.screenshot("model-move");
    ui.select({});
    ui.clickOn("ne");
    CHECK(ui.activeCommand().isEmpty());
}

TEST_CASE("aligning moves the model and the selected vectors, once for each button")
{
    ModelWindow ui;
    ui.run("AlignModel");
    CHECK(ui.dismissMessage() == "No 3D components exist.");

    const DocElementExPtr vector = ui.selectRectangle(10, 20, 100, 50);
    ui.clickOn("planeButton");
    ui.clickOn("Done");
    ui.clickOn("alignButton");
    ui.answer("Yes");
    ui.screenshot("align");
    // Expected lower left corners of the 100 x 50 box on 200 x 100 stock. They accumulate: the
    // first three keep y = 20, and the last three keep the x = 50 left by centerH. For example,
    // right gives 200 - 100 = 100.
    const std::pair<const char*, QPointF> corners[] = {{"left", {0, 20}}, {"right", {100, 20}}, {"centerH", {50, 20}},
                                                       {"top", {50, 50}}, {"bottom", {50, 0}},  {"centerV", {50, 25}}};
    for (const auto& [button, corner] : corners) {
        ui.clickOn(button);
        // The second click finds the box already aligned and must not add an undo step; the loop
        // below counts one step for each button.
        ui.clickOn(button);
        CHECK(ui.component().bounds().min == Point2d(corner.x(), corner.y()));
        CHECK(vector->geometry()->boundingRect().topLeft() == corner);
    }

    for (std::size_t step = 0; step < std::size(corners); ++step)
        ui.menu("Edit", "Undo");
    CHECK(ui.component().bounds().min == Point2d(10, 20));
    CHECK(ui.activeCommand() == "AlignModel");
    // With the alignments taken back, one more undo leaves the command itself.
    ui.menu("Edit", "Undo");
    CHECK(ui.activeCommand().isEmpty());
}

TEST_CASE("the outline of a component is a selected group of vectors")
{
    ModelWindow ui;
    const shapes::Outlines ring{shapes::rectangle(20, 20, 60, 60), shapes::rectangle(40, 40, 20, 20)};
    ui.relief().addComponent(reliefs::raised(ui.relief(), ring, {}), vlArtDoc::Rebuild::Now);
    ui.settle();
    ui.pickForRow(0, "Create Outline Vectors");
    ui.answer("OK");

    // The ring has an outer and an inner contour, hence two vectors. REQUIRE stops the case here
    // if there are none, as the next line reads the first.
    REQUIRE(ui.doc().selectedCount() == 2);
    CHECK_FALSE(ui.doc().elements().first()->groups().isEmpty());
    CHECK(ui.doc().selectionBoundingRect().right() == within(0.5, 80));
    ui.menu("Edit", "Undo");
    CHECK(ui.doc().elements().isEmpty());
}

TEST_CASE("the exported picture shows the relief from above, highest in black")
{
    ModelWindow ui;
    ui.addSlab(0, 0, 100, 50, 10);
    ui.addSlab(110, 0, 90, 50, 5);
    // heightAt() waits for the composite, which the export needs to be up to date.
    REQUIRE(ui.heightAt(150, 25) == 5);
    ui.clickOn("exportButton");
    ui.chooseFile(ui.file("relief.png"));

    const QImage picture(ui.file("relief.png"));
    // Takes fractions of the picture, counted from its top left corner. Rows run downwards, so
    // (0.25, 0.75) is the point (50, 25) on the stock and (0.25, 0.25) is the empty (50, 75).
    const auto pixel = [&](double x, double y) {
        return picture.pixel(int(x * picture.width()), int(y * picture.height()));
    };
    CHECK(pixel(0.25, 0.75) == qRgb(0, 0, 0));
    // Half the greatest height gives half of 255, cut to 127.
    CHECK(pixel(0.75, 0.75) == qRgb(127, 127, 127));
    CHECK(qAlpha(pixel(0.25, 0.25)) == 0);

    ui.run("SaveModelAsImage", {ui.file("no/folder.png")});
    CHECK(ui.dismissMessage() == "The file could not be saved.");

    // Later leaves the composite out of date, so the export must refuse and write no file.
    ui.relief().removeComponent(ui.componentId(), vlArtDoc::Rebuild::Later);
    ui.run("SaveModelAsImage", {ui.file("stale.png")});
    CHECK(ui.dismissMessage().startsWith("Please wait"));
    CHECK_FALSE(QFile::exists(ui.file("stale.png")));
}
