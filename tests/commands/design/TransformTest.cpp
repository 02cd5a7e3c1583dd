/*
 * Checks the commands that move, turn, scale, mirror, group, copy, align and measure vectors. A
 * case opens a window with known shapes, runs a command by name or by its key, then works it by
 * dragging and clicking in the drawing or by typing into its form. Boxes are compared with
 * positions worked out by hand, in coordinates where y grows upwards. Many cases then step back
 * with undo, to show how many steps an action made and that a cancelled one made none.
 */
#include "commands/design/DesignWindow.h"
#include "document/LayerActions.h"
#include "document/ToolpathLinks.h"
#include "support/model/Toolpaths.h"
#include "support/model/Vectors.h"
#include "toolpaths/kinds/ContourToolpath.h"

namespace {

using namespace vectors;

/// Snaps to the vectors and the command's own points, but not to the grid.
struct Transforming : DesignWindow {
    // With the grid on, dragged and clicked points could land on grid points instead of the places
    // the cases count on.
    explicit Transforming(const ElementList& vectors) : DesignWindow(vectors) { doc().setGridEnabled(false); }

    /// Rounded to a thousandth.
    QRectF box(int index = 0) const
    {
        // Rounding through whole thousandths removes the noise of rotating and scaling, so that
        // boxes can be compared with plain numbers.
        const auto rounded = [](const QPointF& p) { return QPointF((p * 1000.0).toPoint()) / 1000.0; };
        const QRectF exact = shape(index)->boundingRect();
        return {rounded(exact.topLeft()), rounded(exact.bottomRight())};
    }
};

} // namespace

TEST_CASE("without a selection the transforms say so and dock nothing")
{
    Transforming ui({});
    const std::pair<const char*, const char*> refusals[] = {
        {"Move", "No vectors were selected"},      {"Rotate", "No vectors selected."},
        {"MirrorVertical", "No vectors selectd."}, {"CircularArray", "No vectors selected."},
        {"LinearArray", "No vectors selected"},    {"Duplicate", "No valid vectors selected."},
        {"Align", "No vectors selected"}};
    // The messages are compared whole, as each command has its own wording.
    for (const auto& [name, message] : refusals) {
        ui.run(name);
        CHECK(ui.dismissMessage() == message);
    }
    // Scale differs from the commands above: it gives no message and just opens nothing.
    ui.run("Scale");
    CHECK(!ui.dialog());
    CHECK(!ui.form());
}

TEST_CASE("Move drags freely or along a side's axis, one undo step each")
{
    Transforming ui({rectangle(40, 40, 60, 40), rectangle(150, 150, 30, 30)});
    ui.select({ui.inputs[0]});
    ui.view().setFocus();
    ui.press("M");
    ui.screenshot("move");

    // The drag starts at the middle of the right side, so only the 30 to the right count and the
    // 50 upwards are dropped.
    ui.drag({100, 60}, {130, 110}, Qt::AltModifier);
    CHECK(ui.box() == QRectF(70, 40, 60, 40));
    // Both ends are 1 off a corner and snap to it, (70, 40) and (150, 150). The bare pointer
    // distance would have put the box at x = 148.
    ui.drag({71, 41}, {149, 151});
    CHECK(ui.box() == QRectF(150, 150, 60, 40));
    // A click without a drag must not become an undo step, or the Ctrl+Z below would take back the
    // click instead of the second drag.
    ui.click({180, 165});

    ui.press("Ctrl+Z");
    CHECK(ui.box() == QRectF(70, 40, 60, 40));
    // The form's fields follow an undo with a delay.
    ui.waitUntil([&] { return ui.text("xValue") == "70.000"; });
    CHECK(ui.activeCommand() == "Move");
    // A change of the selection ends the command.
    ui.menu("Edit", "Select All");
    CHECK(ui.activeCommand().isEmpty());
}

TEST_CASE("Move puts the anchor where it is typed, and leaves the other axis exactly as it was")
{
    Transforming ui({rectangle(40, 100.0 / 3.0, 60, 40)});
    ui.run("Move");
    ui.clickOn("ne");
    CHECK(ui.text("xValue") == "100.000");
    // The top right corner is the anchor, so x = 20 puts the left side at 20 - 60 = -40.
    ui.fill("xValue", "10*2");
    // Compares the exact box, not the rounded one: y must not pass through the three decimals that
    // the form shows.
    CHECK(ui.shape(0)->boundingRect() == QRectF(-40, 100.0 / 3.0, 60, 40));

    ui.fill("yValue", "6000");
    CHECK(ui.dismissMessage() == "'Y' must be between -5000.000 and 5000.000 mm");
    ui.perform([&] { ui.find("yValue")->setFocus(); });
    ui.press("Ctrl+A");
    // Typed without Return, so the value is still pending when Apply is clicked. The top goes to
    // 50, and the bottom to 10.
    ui.type("50");
    ui.clickOn("apply");
    CHECK(ui.box() == QRectF(-40, 10, 60, 40));
    ui.clickOn("done");
    // Two steps, one for x and one for y; the refused 6000 made none.
    ui.doc().undo();
    ui.doc().undo();
    CHECK(!ui.doc().canUndo());
}

TEST_CASE("a transform drag that Escape cuts short leaves no trace, even after an arrow key")
{
    Transforming ui({rectangle(40, 40, 60, 40)});
    const ElementGeometryPtr before = ui.shape(0);
    for (const char* name : {"Move", "Rotate", "Scale"}) {
        ui.select(ui.inputs);
        ui.run(name);
        ui.mouseDown({100, 80});
        ui.moveTo({120, 150});
        // The drag changes the geometry itself while it goes on, so Escape has real work to do.
        CHECK(ui.shape(0) != before);
        ui.press("Right");
        ui.press("Esc");
        // The button is released only after the command has ended, and that late release must not
        // move anything either.
        ui.mouseUp({120, 150});
        CHECK(ui.activeCommand().isEmpty());
        CHECK(ui.shape(0) == before);
        CHECK(!ui.doc().canUndo());
    }
}

TEST_CASE("Rotate turns counter-clockwise about a centre that stays where it is put")
{
    Transforming ui({rectangle(60, 60, 80, 40)});
    ui.run("Rotate");
    ui.screenshot("rotate");
    // A turn by 0 must not leave an undo step.
    ui.fill("angle", "0");
    CHECK(!ui.doc().canUndo());

    // Drags the centre itself, which snaps from (61, 61) to the corner at (60, 60).
    ui.drag({100, 80}, {61, 61});
    CHECK(ui.text("centerX") == "60.000");
    // Seen from the centre the pointer goes from due right to due up, a turn of 90 degrees. The 80
    // x 40 box then stands upright to the left of x = 60.
    ui.drag({180, 60}, {60, 170}, Qt::AltModifier);
    CHECK(ui.box() == QRectF(20, 60, 40, 80));
    ui.press("Ctrl+Z");

    // The centre is now (60, 100), as x has survived the undo. The box lay 40 below that centre,
    // and a quarter turn takes it to the right.
    ui.fill("centerY", "100");
    ui.perform([&] { ui.find("angle")->setFocus(); });
    ui.press("Ctrl+A");
    ui.type("90\n");
    // The angle falls back to 0 once applied, so that Done does not turn the shape a second time.
    CHECK(ui.text("angle") == "0.000");
    ui.clickOn("done");
    CHECK(ui.box() == QRectF(60, 100, 40, 80));
}

TEST_CASE("Scale drags a handle against the opposite one, and never down to nothing")
{
    Transforming ui({polyline({{40, 40}, {100, 40}, {100, 80}, {40, 80}, {40, 40}})});
    ui.run("Scale");
    ui.screenshot("scale");
    // Starts away from the handles, so it must scale nothing.
    ui.drag({170, 170}, {190, 120});
    CHECK(!ui.doc().canUndo());

    // A side handle scales its own axis only: the width goes from 60 to 120, and the 30 upwards
    // are ignored.
    ui.drag({100, 60}, {160, 90}, Qt::AltModifier);
    CHECK(ui.box() == QRectF(40, 40, 120, 40));
    // A corner keeps the proportions. The pointer asks for 60 / 120 = 0.5 across and 30 / 40 =
    // 0.75 up, and 0.5 is used for both.
    ui.drag({40, 40}, {100, 50}, Qt::AltModifier);
    CHECK(ui.box() == QRectF(100, 60, 60, 20));
    // Dropping the corner on its opposite would mean a factor of 0. The factor stops at a
    // millionth instead, which turns the width of 60 into 0.00006, too small for the rounded
    // box().
    ui.drag({160, 80}, {100, 60}, Qt::AltModifier);
    const path speck = ui.shape(0)->firstPath();
    CHECK((speck.at(1).end.x - speck.startPoint().x) * 1e6 == doctest::Approx(60));
}

TEST_CASE("Scale applies typed sizes about the common centre, and ignores factors that make no sense")
{
    Transforming ui({polyline({{0, 50}, {20, 50}}), polyline({{80, 50}, {100, 50}})});
    ui.run("Scale");
    // Both lines are flat, so there is no height that could be scaled to 10.
    ui.fill("newY", "10");
    for (const char* factor : {"1", "0", "-2"})
        ui.fill("scale", factor);
    CHECK(!ui.doc().canUndo());

    ui.setChecked("proportional", false);
    // The common box runs from 0 to 100. Halving it about x = 50 takes the first line from 0..20
    // to 25..35.
    ui.fill("newX", "50");
    CHECK(ui.box(0) == QRectF(25, 50, 10, 0));
    // Multiplies the current width, 50 * 4 = 200, and then the factor returns to 1.
    ui.fill("scale", "4");
    CHECK(ui.text("newX") == "200.000");
    CHECK(ui.text("scale") == "1.000");
}

TEST_CASE("a mirror works while Move is open, and the form follows")
{
    Transforming ui({rectangle(0, 0, 10, 10), rectangle(70, 20, 30, 10)});
    ui.run("Move");
    ui.view().setFocus();
    ui.press("H");
    // The mirror axis is the middle of the common box, 100 wide and 30 high. So x becomes 100 - x
    // here, and y becomes 30 - y for the V below.
    CHECK(ui.box(0) == QRectF(90, 0, 10, 10));
    ui.press("V");
    CHECK(ui.box(1) == QRectF(0, 0, 30, 10));
    CHECK(ui.activeCommand() == "Move");
}

TEST_CASE("G groups the selection and U parts it again, one undo step each")
{
    Transforming ui({rectangle(0, 0, 10, 10), rectangle(70, 20, 30, 10), circle({50, 50}, 5)});
    ui.select(ui.inputs.first(2));
    ui.view().setFocus();
    ui.press("G");
    CHECK(sameTopGroup(ui.inputs[0], ui.inputs[1]));
    CHECK(!isGrouped(ui.inputs[2]));

    ui.press("U");
    CHECK(!isGrouped(ui.inputs[0]));
    ui.press("Ctrl+Z");
    CHECK(sameTopGroup(ui.inputs[0], ui.inputs[1]));
    ui.press("Ctrl+Z");
    CHECK(!isGrouped(ui.inputs[0]));
    CHECK(!ui.doc().canUndo());
}

TEST_CASE("a mirror leaves alone a shape that is still being drawn")
{
    Transforming ui({});
    ui.run("CreateRectangle");
    ui.click({20, 20});
    ui.press("H");
    // The first corner is set but the rectangle is not finished, so there is nothing to mirror
    // yet.
    CHECK(!ui.doc().canUndo());
    ui.press("Esc");

    ui.run("CreateText");
    ui.view().setFocus();
    ui.press("H");
    CHECK(ui.activeCommand() == "CreateText");
    CHECK(!ui.doc().canUndo());
}

TEST_CASE("Measure follows the pointer after the first click, and a third click begins anew")
{
    Transforming ui({rectangle(40, 40, 30, 40)});
    ui.run("Measure");
    CHECK(ui.doc().selectedCount() == 0);
    ui.click({40, 80});
    ui.moveTo({40, 40});
    // Straight down, as y grows upwards.
    CHECK(ui.text("angle") == "-90.000");
    ui.click({70, 40});
    ui.moveTo({150, 150});
    // The second click has fixed the end point, so the later move changes nothing: 30 across and
    // 40 down make 50.
    CHECK(ui.text("distance") == "50.000");
    CHECK(ui.text("distanceY") == "-40.000");
    CHECK(ui.previewBox() == QRectF(40, 40, 30, 40));
    ui.screenshot("measure");

    ui.click({70, 80});
    CHECK(ui.text("point1") == "70.000, 80.000");
    CHECK(ui.shown<TempItem>().isEmpty());
    ui.press("Return");
    CHECK(!ui.form());
}

TEST_CASE("a circular array previews around a clicked centre and is one undo step")
{
    Transforming ui({rectangle(90, 150, 20, 10)});
    const auto toolpath = addToolpath<ContourToolpath>(ui.doc(), ui.inputs);
    ui.run("CircularArray");
    CHECK(ui.text("centerY") == "145.000");
    ui.click({100, 100}, Qt::AltModifier);
    ui.screenshot("circular-array");
    ui.fill("num", "3");
    ui.clickOn("arc");
    ui.setChecked("groupOutput", true);
    ui.clickOn("OK");

    REQUIRE(ui.doc().selectedCount() == 3);
    // The original's centre is 55 above (100, 100). The copies follow counter-clockwise at 90 and
    // 180 degrees, so the first one lies on its side, 10 x 20.
    CHECK(ui.box(1) == QRectF(40, 90, 10, 20));
    CHECK(ui.box(2) == QRectF(90, 40, 20, 10));
    CHECK(sameTopGroup(ui.inputs[0], ui.doc().elements()[2]));
    // A copy joins the toolpath of its original.
    CHECK(toolpathUuidsOf(&ui.doc(), ui.doc().elements())[2] == QStringList{toolpath->uuid()});
    CHECK(ui.shown<TempItem>().isEmpty());

    ui.doc().undo();
    CHECK(ui.doc().selectedElements() == ui.inputs);
    CHECK(!isGrouped(ui.inputs[0]));
    CHECK(!ui.doc().canUndo());

    ui.run("CircularArray");
    ui.setChecked("rotateItems", false);
    ui.clickOn("OK");
    // Centre and count are those of the first run. The copy is centred at (45, 100) again, but
    // keeps its upright size.
    CHECK(ui.box(1) == QRectF(35, 95, 20, 10));
}

TEST_CASE("undo stops at the start of an array, and Cancel takes back its edits and settings")
{
    Transforming ui({rectangle(20, 20, 10, 4)});
    ui.view().setFocus();
    // This nudge is an undo step from before the array, which Ctrl+Z inside the command must not
    // reach.
    ui.press("Right");
    const QRectF start = ui.box();

    ui.run("LinearArray");
    // The initial spacing is one and a half times the size, here 10 * 1.5.
    CHECK(ui.text("spacingX") == "15.000");
    ui.fill("numX", "7");
    ui.view().setFocus();
    ui.press("Ctrl+Z");
    CHECK(ui.box() == start);
    ui.press("Up");
    // A click on an empty spot leaves the form open.
    ui.click({150, 150});
    CHECK(ui.shows("hint"));
    ui.press("Esc");
    CHECK(ui.box() == start);
    CHECK(!ui.doc().canRedo());
    CHECK(!ui.doc().hasCheckpoint());

    ui.select(ui.inputs);
    ui.run("LinearArray");
    // The 7 belonged to the cancelled run, so the count starts at 2 again.
    CHECK(ui.text("numX") == "2");
}

TEST_CASE("a linear array adds gaps and offsets, and refuses nine million copies")
{
    Transforming ui({rectangle(20, 20, 40, 16)});
    ui.run("LinearArray");
    ui.fill("numX", "3000");
    ui.fill("numY", "3000");
    // The far corner of the last copy: the original ends at (60, 36), and 2999 steps of 60 and 24
    // are added.
    CHECK(ui.previewBox().bottomRight() == QPointF(2999 * 60 + 60, 2999 * 24 + 36));
    ui.clickOn("OK");
    // The count leaves out the original: 3000 * 3000 - 1.
    CHECK(ui.dismissMessage().startsWith("8999999 copies"));

    ui.clickOn("gap");
    for (const auto& [field, text] : {std::pair{"numX", "2"},
                                      {"numY", "2"},
                                      {"spacingX", "5"},
                                      {"spacingY", "5"},
                                      {"offsetX", "2"},
                                      {"offsetY", "3"}})
        ui.fill(field, text);
    ui.screenshot("linear-array");
    ui.clickOn("OK");
    REQUIRE(ui.doc().elements().size() == 4);
    // As a gap, the 5 is added to the size: 20 + 40 + 5 = 65. The y offset of 3 applies from
    // column to column, the x offset of 2 from row to row, so the last copy gets both.
    CHECK(ui.box(1).topLeft() == QPointF(65, 23));
    CHECK(ui.box(2).topLeft() == QPointF(22, 41));
    CHECK(ui.box(3).topLeft() == QPointF(67, 44));
}

TEST_CASE("Duplicate centres a copy on each click, outlasts an undo and remembers its options")
{
    Transforming ui({rectangle(0, 0, 10, 10)});
    ui.doc().pushUndo(LayerActions::CreateLayer(&ui.doc(), "Other"));
    ui.doc().setActiveLayer(ui.doc().layers().back().uuid);
    ui.run("Duplicate");
    ui.click({50, 20}, Qt::AltModifier);
    ui.screenshot("duplicate");
    CHECK(ui.box(1) == QRectF(45, 15, 10, 10));
    // The copy goes to the active layer, although its original is on another one.
    CHECK(ui.doc().selectedElements().first()->layerId() == ui.doc().activeLayerId());

    ui.press("Ctrl+Z");
    REQUIRE(ui.activeCommand() == "Duplicate");
    ui.setChecked("useActiveLayer", false);
    ui.click({90, 90}, Qt::AltModifier);
    REQUIRE(ui.doc().elements().size() == 2);
    CHECK(ui.doc().elements().last()->layerId() == ui.inputs[0]->layerId());

    ui.press("Ctrl+Z");
    // Unlike undo, a redo ends the command.
    ui.menu("Edit", "Redo");
    CHECK(!ui.form());
    ui.run("Duplicate");
    CHECK(!ui.find("useActiveLayer")->property("checked").toBool());
}

TEST_CASE("each Align button puts a vector against the one selected last")
{
    Transforming ui({rectangle(10, 10, 10, 20), rectangle(100, 100, 60, 40)});
    ui.run("Align");
    ui.screenshot("align");
    // The last vector, centred at (130, 120), is the reference. For the 10 x 20 one centerH gives
    // 130 - 5 = 125, and insideTop gives 140 - 20 = 120.
    const std::pair<const char*, QPointF> corners[] = {
        {"centerH", {125, 10}},      {"centerV", {10, 110}},    {"center", {125, 110}},      {"insideLeft", {100, 10}},
        {"insideRight", {150, 10}},  {"insideTop", {10, 120}},  {"insideBottom", {10, 100}}, {"outsideLeft", {90, 10}},
        {"outsideRight", {160, 10}}, {"outsideTop", {10, 140}}, {"outsideBottom", {10, 80}}};
    for (const auto& [button, corner] : corners) {
        CAPTURE(button);
        ui.clickOn(button);
        // The second click finds the vector in place and must not add a step, or the single Ctrl+Z
        // below would not be enough.
        ui.clickOn(button);
        CHECK(ui.box(0).topLeft() == corner);
        CHECK(ui.box(1).topLeft() == QPointF(100, 100));
        ui.press("Ctrl+Z");
    }
    CHECK(!ui.doc().canUndo());
    CHECK(!ui.shows("spaceGroup"));
}

TEST_CASE("Align spaces centres evenly, and works on the vectors as a nudge left them")
{
    Transforming ui({circle({50, 0}, 1), circle({10, 0}, 4), circle({20, 30}, 2)});
    ui.run("Align");
    ui.clickOn("spaceHor");
    // The outer centres, 10 and 50, stay, and the middle one goes to 30. Equal gaps between the
    // edges would have given 31.5 instead.
    CHECK(ui.box(2).center() == QPointF(30, 30));

    ui.view().setFocus();
    ui.press("Right");
    ui.clickOn("alignStock");
    ui.clickOn("insideLeft");
    // The left edge has to reach the stock's edge from its nudged place. A shift worked out before
    // the nudge would fall short by that nudge.
    CHECK(ui.box(1).left() == 0.0);
    ui.press("Esc");
    CHECK(!ui.form());
}
