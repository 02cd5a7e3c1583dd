/*
 * Draws circles, polygons, polylines and curves with simulated clicks, drags and keys, then
 * inspects the geometry of the single element that results. Most gestures hold Alt to keep exact
 * coordinates, and leave it out where snapping is what closes an outline. Successful drawings end
 * in a shared check that undoes them, which also empties the document for the next round of a
 * loop. Abandoned drawings must leave neither an element nor an undo step.
 */
#include "elements/CircleGeometry.h"
#include "elements/RegularPolygonGeometry.h"
#include "support/ui/WindowDriver.h"

namespace {

constexpr auto Freely = Qt::AltModifier;

ElementGeometryPtr onlyShape(const WindowDriver& ui)
{
    // A wrong count stops the test here, before first() is called on a list that may be empty.
    REQUIRE(ui.doc().elements().size() == 1);
    return ui.doc().elements().first()->geometry();
}

bool isAt(const Point2d& point, double x, double y)
{
    return point.Distance({x, y}) < 1e-6;
}

/// One undo step, and no other, takes the drawing away.
void checkIsOneStep(WindowDriver& ui)
{
    // The command must have ended by itself or by the caller's last gesture; this helper does not
    // close it. It leaves the document empty, which callers that draw again rely on, since
    // onlyShape accepts exactly one element.
    CHECK(ui.activeCommand().isEmpty());
    CHECK(ui.doc().selectedCount() == 1);
    ui.press("Ctrl+Z");
    CHECK(ui.doc().elements().isEmpty());
    CHECK_FALSE(ui.doc().canUndo());
}

} // namespace

TEST_CASE("circles and hexagons are drawn from the centre, or with Shift into the corner of a box")
{
    struct Case {
        Qt::KeyboardModifiers modifiers;
        Point2d center;
        double radius;
    };
    WindowDriver ui;
    for (const char* command : {"CreateCircle", "CreatePolygon"}) {
        // The second click is 40 right and 30 down from the first. As a radius that is 50, with or
        // without Ctrl. With Shift the smaller offset, 30, is the side of a square box that starts
        // at (100, 100), so the centre is (115, 85) and the radius 15.
        for (const Case& expected : {Case{{}, {100, 100}, 50}, Case{Qt::ControlModifier, {100, 100}, 50},
                                     Case{Qt::ShiftModifier, {115, 85}, 15}}) {
            CAPTURE(command);
            ui.run(command);
            ui.click({100, 100}, Freely);
            ui.moveTo({140, 70}, Freely);
            // The arrow key must not shift the result: the centre and radius expected below come
            // from the two clicks alone.
            ui.press("Left");
            ui.screenshot(command);
            ui.click({140, 70}, Freely | expected.modifiers);

            const auto shape = std::dynamic_pointer_cast<const RadialGeometry>(onlyShape(ui));
            REQUIRE(shape);
            CHECK(isAt(shape->center(), expected.center.x, expected.center.y));
            CHECK(shape->radius() == doctest::Approx(expected.radius));
            checkIsOneStep(ui);
        }
    }
}

TEST_CASE("parameters make a circle or any regular polygon at once")
{
    WindowDriver ui;
    ui.run("CreateCircle", {"10", "20"});
    CHECK(ui.dismissMessage() == "Incorrect number of parameters for editing.");
    ui.run("CreatePolygon", {"0", "0", "10"});
    CHECK(ui.dismissMessage() == "Incorrect number of parameters passed for edit.");

    // The parameters are centre and radius: 5 around (10, 20) fills x from 5 to 15 and y from 15
    // to 25.
    ui.run("CreateCircle", {"10", "20", "5"});
    CHECK(onlyShape(ui)->boundingRect() == QRectF(5, 15, 10, 10));
    checkIsOneStep(ui);

    ui.run("CreatePolygon", {"0", "0", "10", "8"});
    CHECK(asRegularPolygonGeometry(onlyShape(ui))->numSides() == 8);
    checkIsOneStep(ui);
}

TEST_CASE("a polyline joins its clicks with straight spans, and measures the one being drawn")
{
    WindowDriver ui;
    ui.doc().setDisplayMM(true);
    // The command is found although its name is given in lower case.
    ui.run("createpolyline");
    ui.click({20, 20}, Freely);
    ui.click({120, 20}, Freely);
    ui.moveTo({150, 60}, Freely);
    // The open span runs from (120, 20) to (150, 60), 30 across and 40 up, which makes a length of
    // 50 and an angle of atan(40/30).
    CHECK(ui.text("length") == "50.000 mm");
    CHECK(ui.text("angle") == QStringLiteral("53.130°"));
    CHECK(ui.find("clickThreeLabel")->isEnabled());
    ui.screenshot("create-polyline");
    ui.click({120, 120}, Freely);
    ui.moveTo({50, 150}, Freely);

    SUBCASE("Return leaves it open")
    {
        ui.press("Return");
        const path outline = onlyShape(ui)->firstPath();
        // Three clicks give three nodes and two spans of 100. The span that followed the pointer
        // to (50, 150) is dropped.
        CHECK(outline.size() == 3);
        CHECK(outline.toPolyline(0.001).Length() == doctest::Approx(200));
    }
    SUBCASE("a click near its first point closes it")
    {
        // Without Alt the click snaps to the first point at (20, 20). The outline becomes a right
        // triangle with legs of 100, hence 5000.
        ui.click({20.3, 20.2});
        CHECK(onlyShape(ui)->firstPath().toPolyline(0.001).Area() == doctest::Approx(5000));
    }
    SUBCASE("a drag to its first point closes it, without a doubled node")
    {
        // The press adds a corner at (20, 120) and the release on the first point closes the
        // square. The release must not add a node of its own on top of the start, which would
        // raise the node count below.
        ui.drag({20, 120}, {20, 20}, Freely);
        const path outline = onlyShape(ui)->firstPath();
        CHECK(outline.isClosed());
        CHECK(outline.drawingNodeCount() == 5);
        CHECK(outline.toPolyline(0.001).Area() == doctest::Approx(10000));
    }
    checkIsOneStep(ui);
}

TEST_CASE("dragging pulls the handles of a curve's points out, mirror-wise")
{
    WindowDriver ui;
    ui.run("CreateCurve");
    ui.drag({20, 100}, {20, 140}, Freely);
    ui.drag({120, 100}, {120, 70}, Freely);
    ui.moveTo({60, 30}, Freely);
    CHECK_FALSE(ui.shows("lastSpan"));
    ui.screenshot("create-curve");

    SUBCASE("left open")
    {
        ui.clickOn("Done");
        const path outline = onlyShape(ui)->firstPath();
        REQUIRE(outline.size() == 2);
        // A span takes its first control from the handle pulled out at its start. Its second
        // control is the mirror image of the handle pulled at its end: (120, 70) reflected in
        // (120, 100) is (120, 130).
        CHECK(isAt(outline[1].control1, 20, 140));
        CHECK(isAt(outline[1].control2, 120, 130));
    }
    SUBCASE("closed by a drag on the first point")
    {
        ui.drag({20, 100}, {30, 150}, Freely);
        const path outline = onlyShape(ui)->firstPath();
        REQUIRE(outline.size() == 4);
        // The closing drag replaces the first point's old handle at (20, 140) with (30, 150). Its
        // mirror image in (20, 100) is (10, 50), which becomes the last control of the returning
        // span.
        CHECK(isAt(outline[1].control1, 30, 150));
        CHECK(isAt(outline[2].control1, 120, 70));
        CHECK(isAt(outline[2].control2, 10, 50));
    }
    checkIsOneStep(ui);
}

TEST_CASE("a curve that is given up, or has a single point, leaves no trace")
{
    WindowDriver ui;
    ui.run("CreateCurve");
    ui.click({20, 20});

    SUBCASE("Done after one point")
    {
        ui.clickOn("Done");
    }
    SUBCASE("Escape in the middle of a drag")
    {
        ui.click({80, 20});
        ui.mouseDown({80, 80});
        ui.moveTo({120, 120});
        ui.press("Esc");
        // The button is released after the command has ended, and this late event must not draw
        // anything.
        ui.mouseUp({120, 120});
    }
    CHECK(ui.activeCommand().isEmpty());
    CHECK(ui.doc().elements().isEmpty());
    CHECK_FALSE(ui.doc().canUndo());
}
