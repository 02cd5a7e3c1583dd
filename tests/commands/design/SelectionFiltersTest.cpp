/*
 * Checks the commands that change the selection by the shape of the vectors: circles, open vectors
 * and small regions. A case fills a window with shapes of chosen sizes, runs a command by name,
 * fills in its form if there is one, and compares what is selected afterwards. Refused input is
 * read back from the message. Some cases also look at the undo state, because a new selection can
 * be an undo step.
 */
#include "commands/design/DesignWindow.h"
#include "support/model/Vectors.h"

using namespace vectors;

TEST_CASE("Select Circles adds circles and round paths whose diameter is in range")
{
    const auto roundPath = element(CircleGeometry::create({50, 50}, 5)->toPathGeometry());
    const auto roundedSquare = element(RectangleGeometry::create({90, 90}, 10, 10, 3)->toPathGeometry());
    DesignWindow ui({circle({20, 20}, 2.5), roundPath, roundedSquare, circle({20, 80}, 10.01)});
    ui.select({roundedSquare});

    ui.run("SelectCircles");
    ui.screenshot("select-circles");
    ui.fill("maxDiameter", "0.05");
    ui.answer("Ok");
    CHECK(ui.dismissMessage() == "'Maximum Diameter' must be between 0.100 and 1000.000 mm");
    ui.fill("minDiameter", "12");
    ui.fill("maxDiameter", "20");
    ui.answer("Ok");
    CHECK(ui.dismissMessage() == "No circles found.");

    ui.run("SelectCircles");
    // Both limits are tight: radius 2.5 gives a diameter of exactly 5 and counts, while radius
    // 10.01 gives 20.02 and does not. The larger circle is in the result only because it was
    // selected beforehand; matches are added after it.
    ui.fill("minDiameter", "5");
    ui.fill("maxDiameter", "20");
    ui.select({ui.inputs[3]});
    ui.answer("Ok");
    CHECK(ui.doc().selectedElements() == ElementList{ui.inputs[3], ui.inputs[0], roundPath});
}

TEST_CASE("open vectors are selected from the design or from the selection")
{
    DesignWindow ui({polyline({{0, 0}, {9, 9}}), rectangle(0, 0, 5, 5), polyline({{0, 9}, {9, 0}})});
    ui.select({ui.inputs[1]});
    ui.run("SelectOpenVectorsFromCurrent");
    CHECK(ui.dismissMessage() == "No open vectors found.");
    ui.run("SelectOpenVectors");
    CHECK(ui.doc().selectedElements() == ElementList{ui.inputs[0], ui.inputs[2]});
}

TEST_CASE("small regions are sought in a selection that has a closed vector, as an undo step")
{
    DesignWindow ui({rectangle(0, 0, 30, 0.01), rectangle(0, 0, 30, 30), circle({50, 50}, 0.1)});
    const ElementList before = ui.inputs.first(2);
    ui.select(before);
    // The strip has an area of 30 * 0.01 = 0.3. The circle's is smaller still, but it is not
    // selected, so it must not be found.
    ui.run("SelectSmallRegions");
    CHECK(ui.shows("onlySlected"));
    ui.screenshot("select-small");
    ui.answer("OK");
    CHECK(ui.doc().selectedElements() == ElementList{ui.inputs[0]});
    ui.doc().undo();
    CHECK(ui.doc().selectedElements() == before);

    ui.select({});
    ui.run("SelectSmallRegions");
    CHECK(!ui.shows("onlySlected"));
    // An area of 0 leaves only the circumference to decide: about 0.63 for the circle, but 60.02
    // for the strip.
    ui.fill("area", "0");
    ui.answer("OK");
    CHECK(ui.doc().selectedElements() == ElementList{ui.inputs[2]});
    CHECK(!ui.doc().canUndo());
}

TEST_CASE("an inch design takes the area in square inches, and the limits outlast a restart")
{
    WindowDriver ui;
    const auto open = [&] {
        ui.doc().setDisplayMM(false);
        ui.add(rectangle(0, 0, 25, 25)->geometry());
        ui.run("SelectSmallRegions");
    };
    open();
    // The square's 625 mm² lie just below one square inch, 645.16 mm².
    ui.fill("area", "1");
    ui.answer("OK");
    CHECK(ui.doc().selectedCount() == 1);

    ui.restart();
    open();
    CHECK(ui.text("area") == "1.0000");
    ui.fill("circumference", "2.5");
    ui.answer("OK");
    CHECK(ui.dismissMessage() == "'Circumference' must be between 0.000 and 2.000 in");
    ui.clickOn("btnReset");
    CHECK(ui.text("circumference") == "0.1250");
}
