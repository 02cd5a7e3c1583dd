/*
 * Checks the commands that make new outlines from selected vectors, such as booleans, joins,
 * offsets, fillets and trims. A case opens a window whose input shapes are already selected, runs
 * a command by name, works its form and the drawing, and compares areas, lengths or boxes with
 * values worked out by hand. Counts of TempItem and TempMarkerItem show what the drawing previews,
 * and undo has to bring back the inputs. Where a case has subcases, doctest runs it from the top
 * for each one, so every ending starts from a fresh window.
 */
#include "commands/design/DesignWindow.h"
#include "document/ToolpathLinks.h"
#include "support/Shapes.h"
#include "support/model/Toolpaths.h"
#include "support/model/Vectors.h"
#include "toolpaths/kinds/ContourToolpath.h"
#include "view/TempMarkerItem.h"

#include <numbers>

namespace {

using doctest::Approx;
using std::numbers::pi;
using namespace vectors;

} // namespace

TEST_CASE("a boolean previews each operation, follows a nudge, and undoes with the toolpath links")
{
    DesignWindow ui({rectangle(20, 20, 100, 100), rectangle(70, 70, 100, 100)});
    addToolpath<ContourToolpath>(ui.doc(), ui.inputs);
    const auto links = toolpathUuidsOf(&ui.doc(), ui.inputs);
    ui.doc().setGridSpacing(10.0);

    ui.run("BooleanIntersection");
    // The squares span 20 to 120 and 70 to 170 on both axes, so they share 70 to 120.
    CHECK(ui.previewBox() == QRectF(70, 70, 50, 50));
    ui.clickOn("subtract");
    CHECK(ui.previewBox() == QRectF(20, 20, 100, 100));
    ui.screenshot("boolean");
    // The arrow key has to reach the drawing, not the form. It nudges by one grid step, here 10,
    // and the preview catches up a little later, hence the wait.
    ui.view().setFocus();
    ui.press("Right");
    ui.waitUntil([&] { return ui.previewBox() == QRectF(30, 20, 100, 100); });

    ui.clickOn("OK");
    REQUIRE(ui.doc().elements().size() == 1);
    CHECK(ui.shape(0)->boundingRect() == QRectF(30, 20, 100, 100));
    // The nudge moved both squares, so the overlap is unchanged: 100 * 100 - 50 * 50 = 7500.
    CHECK(area(ui.shape(0)) == Approx(7500));
    CHECK(ui.shown<TempItem>().isEmpty());

    ui.press("Ctrl+Z");
    CHECK(ui.doc().selectedElements() == ui.inputs);
    CHECK(toolpathUuidsOf(&ui.doc(), ui.inputs) == links);
}

TEST_CASE("three shapes can be welded or subtracted only, and Cancel leaves them alone")
{
    DesignWindow ui({circle({50, 50}, 30), circle({90, 50}, 30), circle({130, 50}, 30)});
    CHECK(ui.offers("BooleanWeld"));
    CHECK(ui.offers("BooleanSubtraction"));
    CHECK(!ui.offers("BooleanUnion"));

    ui.run("BooleanWeld");
    CHECK(!ui.shows("union_2"));
    ui.clickOn("Cancel");
    CHECK(ui.activeCommand().isEmpty());
    CHECK(!ui.doc().canUndo());
}

TEST_CASE("an outline that cannot be combined is reported, and stays")
{
    DesignWindow ui({rectangle(0, 0, 20, 20), rectangle(10, 10, 1e10, 20)});
    ui.run("BooleanUnion");
    ui.clickOn("OK");
    CHECK(ui.dismissMessage().startsWith("BooleanUnion failed"));
    CHECK(ui.doc().elements() == ui.inputs);
}

TEST_CASE("Join asks about gaps that a pixel hides, and undoes with the toolpath links")
{
    DesignWindow ui({polyline({{0, 0}, {50, 0}}), polyline({{50.1, 0}, {90, 30}})});
    addToolpath<ContourToolpath>(ui.doc(), ui.inputs);
    const auto links = toolpathUuidsOf(&ui.doc(), ui.inputs);
    // The gap is 0.1 wide. The case makes sense only if a pixel is wider than that, so it stops
    // here otherwise.
    REQUIRE(ui.view().pixelSize() > 0.11);
    CHECK(ui.offers("Join"));

    ui.run("Join");
    CHECK(ui.message().endsWith(QString("gaps up to %1 mm?").arg(ui.view().pixelSize(), 0, 'f', 4)));
    ui.answer("No");
    CHECK(ui.dismissMessage() == "No vectors were close enough to join");

    ui.run("Join");
    ui.answer("Yes");
    CHECK(ui.doc().elements().size() == 1);
    ui.press("Ctrl+Z");
    CHECK(toolpathUuidsOf(&ui.doc(), ui.inputs) == links);
}

TEST_CASE("an offset follows the typing, refuses a distance out of range, and remembers what was applied")
{
    DesignWindow ui({rectangle(40, 40, 100, 50)});
    ui.run("Offset");
    // The form starts with 6 to the inside: 40 + 6 = 46, and 100 - 2 * 6 = 88.
    CHECK(ui.previewBox() == QRectF(46, 46, 88, 38));

    ui.type("2000");
    CHECK(ui.shown<TempItem>().isEmpty());
    ui.press("Return");
    CHECK(ui.dismissMessage() == "'Distance' must be between 0.000 and 1000.000 mm");

    // The field takes arithmetic, so this is 8, and the outside offset is 100 + 2 * 8 = 116 wide.
    ui.fill("distance", "4*2");
    ui.choose("direction", "Outside");
    ui.setChecked("deleteOriginal", true);
    CHECK(ui.previewBox().width() == Approx(116).epsilon(0.001));
    ui.screenshot("offset");
    ui.clickOn("Apply");
    REQUIRE(ui.doc().elements().size() == 1);
    // The rectangle's 5000, plus a band of 8 along its perimeter of 300, plus four rounded corners
    // that make one circle of radius 8: 5000 + 2400 + 64 pi.
    CHECK(area(ui.shape(0)) == Approx(7400 + 64 * pi).epsilon(1e-4));

    ui.run("Offset");
    CHECK(ui.text("distance") == "8.000");
    ui.click({195, 195});
    CHECK(ui.activeCommand().isEmpty());
    ui.press("Ctrl+Z");
    CHECK(ui.doc().elements() == ui.inputs);
}

TEST_CASE("fillets are applied by clicks, undone and redone inside the run, and kept or cancelled together")
{
    DesignWindow ui({rectangle(40, 40, 150, 100)});
    const ElementGeometryPtr original = ui.shape(0);
    ui.run("Fillet");
    CHECK(ui.text("numNodes") == "4 Valid corners found");
    // At a right angle a fillet uses up its radius along both sides, and 120 does not fit on a
    // side of 100.
    ui.fill("radius", "120");
    CHECK(ui.text("numNodes") == "No valid corners found");
    ui.fill("radius", "30");

    ui.click({40, 40});
    ui.moveTo({190, 140});
    CHECK(ui.shown<TempItem>().size() == 1);
    ui.screenshot("fillet");
    ui.click({190, 140});
    CHECK(ui.shown<TempMarkerItem>().size() == 2);
    // A marker stands for a corner that can still be filleted, so undo brings one back and redo
    // takes it away, with the command still open.
    ui.menu("Edit", "Undo");
    CHECK(ui.shown<TempMarkerItem>().size() == 3);
    ui.menu("Edit", "Redo");
    CHECK(ui.text("numNodes") == "2 Valid corners found");

    SUBCASE("OK")
    {
        ui.clickOn("OK");
        // One fillet of radius 30 cuts 900 * (1 - pi / 4) off its corner, so two cut 450 * (4 -
        // pi), about 386.
        CHECK(area(ui.shape(0)) == Approx(15000 - 450 * (4 - pi)).epsilon(1e-4));
    }
    SUBCASE("Escape")
    {
        ui.press("Esc");
        // Compares pointers: the very geometry from before the run has to be back.
        CHECK(ui.shape(0) == original);
    }
    CHECK(ui.activeCommand().isEmpty());
    CHECK(ui.shown<TempMarkerItem>().isEmpty());
}

TEST_CASE("Smooth replaces the vectors once its radius is valid")
{
    DesignWindow ui({polyline(shapes::star({120, 120}, 100, 50)), rectangle(10, 240, 200, 8)});
    ui.run("Smooth");
    // At the initial radius of 12 the rectangle, only 8 high, does not qualify, which leaves the
    // star.
    CHECK(ui.text("numNodes") == "1 Valid vector found");
    ui.screenshot("smooth");

    ui.fill("radius", "0");
    CHECK(ui.dismissMessage().startsWith("'Radius' must be between"));
    ui.clickOn("OK");
    ui.dismissMessage();

    ui.fill("radius", "3");
    ui.setChecked("replace", true);
    ui.clickOn("OK");
    CHECK(ui.doc().elements() == ui.inputs);
    // Rounding four corners with radius 3 takes 9 * (4 - pi), about 7.7, off 200 * 8.
    CHECK(area(ui.shape(1)) == Approx(1600 - 9 * (4 - pi)).epsilon(0.001));

    ui.run("Smooth");
    CHECK(ui.text("radius") == "12.000");
    ui.clickOn("radius");
    // Leaves a radius that is no number, which Escape has to discard without a message.
    ui.type("x");
    ui.press("Esc");
    CHECK(ui.dialog() == nullptr);
    CHECK(ui.activeCommand().isEmpty());
}

TEST_CASE("RebuildCurve refits paths and nothing else")
{
    DesignWindow ui({polyline(shapes::disc({50, 50}, 30, 1000)), rectangle(0, 0, 10, 10)});
    const ElementGeometryPtr box = ui.shape(1);
    ui.run("RebuildCurve");
    CHECK(ui.shape(0)->firstPath().size() < 20);
    CHECK(ui.shape(1) == box);
    ui.press("Ctrl+Z");
    CHECK(ui.shape(0)->firstPath().size() > 1000);
}

TEST_CASE("the region builder turns picked faces into vectors")
{
    DesignWindow ui({circle({100, 100}, 60), circle({160, 100}, 60), polyline({{190, 20}, {190, 190}})});
    ui.run("RegionBuilder");
    ui.answer("Yes");
    ui.setChecked("deleteOriginals", true);
    // The first click hits the left circle alone, the second the lens that both circles share.
    // Together they make up the whole left circle, hence 3600 pi below. The pointer then rests on
    // the part of the right circle beyond x = 190, whose preview is the third item.
    ui.click({60, 100});
    ui.click({130, 100});
    ui.moveTo({205, 100});
    CHECK(ui.shown<TempItem>().size() == 3);
    ui.screenshot("region-builder");

    SUBCASE("Return")
    {
        ui.press("Return");
        REQUIRE(ui.doc().elements().size() == 1);
        CHECK(area(ui.shape(0)) == Approx(3600 * pi).epsilon(0.002));
        ui.press("Ctrl+Z");
    }
    SUBCASE("Escape")
    {
        ui.press("Esc");
    }
    CHECK(ui.doc().selectedElements() == ui.inputs);
    CHECK(!ui.doc().canUndo());
    CHECK(ui.shown<TempItem>().isEmpty());
}

TEST_CASE("trims stay as separate steps after OK, and leave no trace after Cancel")
{
    DesignWindow ui({rectangle(40, 40, 150, 100), polyline({{100, 10}, {100, 200}})});
    ui.run("Trim");
    // This click misses both vectors, and the run has to go on as if nothing had happened.
    ui.click({195, 195});
    // Cuts off the line above the rectangle's top at y = 140, which leaves 10 to 140, a length of
    // 130.
    ui.click({100, 180});
    CHECK(ui.shown<TempMarkerItem>().size() == 2);
    ui.screenshot("trim");

    ui.press("Ctrl+Z");
    // There is only one trim to take back; the second press must not end the run.
    ui.press("Ctrl+Z");
    CHECK(length(ui.shape(1)) == Approx(190));
    ui.menu("Edit", "Redo");
    // Removes the part left of the crossings at x = 100, 60 + 100 + 60 = 220 of a perimeter of
    // 500.
    ui.click({40, 90});
    CHECK(length(ui.shape(0)) == Approx(280));

    SUBCASE("OK")
    {
        ui.clickOn("OK");
        ui.press("Ctrl+Z");
        CHECK(length(ui.shape(1)) == Approx(130));
        ui.press("Ctrl+Z");
    }
    SUBCASE("Cancel")
    {
        ui.clickOn("Cancel");
        CHECK(!ui.doc().canRedo());
    }
    // Both endings restore the full outlines: 500 for the rectangle and 190 for the line.
    CHECK(length(ui.shape(0)) + length(ui.shape(1)) == Approx(690));
    CHECK(!ui.doc().canUndo());
}

TEST_CASE("the shaping commands say what they lack")
{
    DesignWindow ui({rectangle(0, 0, 10, 10)});
    ui.run("Trim");
    CHECK(ui.dismissMessage() == "There were no intersections found between the selected vectors.");

    ui.select({});
    for (const auto& [command, message] : {std::pair{"Join", "No open vectors were selected"},
                                           {"Offset", "No vectors are selected."},
                                           {"Fillet", "No vectors selected"},
                                           {"Smooth", "No vectors selected"},
                                           {"RebuildCurve", "No vectors selected."}}) {
        ui.run(command);
        CHECK(ui.dismissMessage() == message);
    }
}
