/*
 * Drives the CreateRectangle command through a simulated window, by mouse, keys and parameters,
 * and judges it by what is left in the document. The first click already puts an element there,
 * pointer moves reshape it, and a second click or the release of a drag ends the command.
 * Positions sent without Alt go through snapping, so the expected boxes depend on whether that
 * modifier is passed.
 */
#include "app/VelmoraApp.h"
#include "elements/RectangleGeometry.h"
#include "support/ui/WindowDriver.h"

namespace {

/// With Alt held the pointer snaps to nothing.
constexpr auto Freely = Qt::AltModifier;

const RectangleGeometry& onlyRectangle(const WindowDriver& ui)
{
    REQUIRE(ui.doc().elements().size() == 1);
    const RectangleGeometry* rectangle = asRectangleGeometry(ui.doc().elements().first()->geometry());
    REQUIRE(rectangle);
    return *rectangle;
}

} // namespace

TEST_CASE("two clicks draw a rectangle, which follows the pointer in between and is one undo step")
{
    WindowDriver ui;
    VelmoraApp::instance()->setLastRectangleRadius(3.0);

    ui.press("B");
    ui.click({20, 30}, Freely);
    // Until the pointer moves, the rectangle is 1 by 1 and centred on the click: 20 and 30 less a
    // half give 19.5 and 29.5.
    CHECK(onlyRectangle(ui).boundingRect() == QRectF(19.5, 29.5, 1, 1));
    CHECK(ui.find("clickTwoLabel")->isEnabled());

    ui.moveTo({150, 120}, Freely);
    CHECK(onlyRectangle(ui).boundingRect() == QRectF(20, 30, 130, 90));
    ui.screenshot("create-rectangle");

    ui.click({80, 10}, Freely);
    CHECK(ui.activeCommand().isEmpty());
    // The second click lies below the first corner, yet width and height stay positive: x runs
    // from 20 to 80 and y from 10 to 30.
    CHECK(onlyRectangle(ui).boundingRect() == QRectF(20, 10, 60, 20));
    CHECK(onlyRectangle(ui).cornerRadius() == 3.0);
    CHECK(onlyRectangle(ui).cornerType() == RectangleCornerType::Square);
    CHECK(ui.doc().selectedCount() == 1);

    ui.press("Ctrl+Z");
    CHECK(ui.doc().elements().isEmpty());
    CHECK_FALSE(ui.doc().canUndo());
    ui.menu("Edit", "Redo");
    CHECK(onlyRectangle(ui).boundingRect() == QRectF(20, 10, 60, 20));
}

TEST_CASE("a rectangle's corners snap to the grid, and Shift or Ctrl draws it from its centre")
{
    WindowDriver ui;
    ui.doc().setGridSpacing(10.0);
    ui.run("CreateRectangle");
    ui.click({51, 49});

    for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier}) {
        ui.moveTo({71, 61}, modifier);
        // The clicks snapped to (50, 50) and (70, 60). Taken as half extents, 20 and 10 give x
        // from 30 to 70 and y from 40 to 60.
        CHECK(onlyRectangle(ui).boundingRect() == QRectF(30, 40, 40, 20));
        ui.moveTo({69, 59});
        CHECK(onlyRectangle(ui).boundingRect() == QRectF(50, 50, 20, 10));
    }

    ui.drag({100, 100}, {81, 79}, Qt::ShiftModifier);
    // The release snaps to (80, 80), 30 away from the centre at (50, 50), so the sides are 60.
    CHECK(onlyRectangle(ui).boundingRect() == QRectF(20, 20, 60, 60));
    CHECK(ui.activeCommand().isEmpty());
}

TEST_CASE("a rectangle that is given up leaves no trace")
{
    WindowDriver ui;
    ui.run("CreateRectangle");
    ui.click({20, 30});

    SUBCASE("by Escape")
    {
        ui.press("Esc");
    }
    SUBCASE("by Done")
    {
        ui.clickOn("Done");
    }

    CHECK(ui.activeCommand().isEmpty());
    CHECK(ui.form() == nullptr);
    CHECK(ui.doc().elements().isEmpty());
    CHECK_FALSE(ui.doc().canUndo());
}

TEST_CASE("an unfinished rectangle is safe from Return, undo, cut and delete")
{
    WindowDriver ui;
    // This finished rectangle is an undoable step, so Ctrl+Z below has something it could wrongly
    // take away.
    ui.run("CreateRectangle", {"0", "0", "5", "5"});
    ui.run("CreateRectangle");
    ui.click({20, 30});

    for (const char* key : {"Return", "Ctrl+Z", "Ctrl+X", "Del"})
        ui.press(key);

    CHECK(ui.activeCommand() == "CreateRectangle");
    CHECK(ui.doc().elements().size() == 2);
}

TEST_CASE("four parameters make a rectangle at once, and fewer are an error")
{
    WindowDriver ui;
    ui.run("CreateRectangle", {"5", "5"});
    CHECK(ui.dismissMessage() == "Command requires 4 parameters.");

    ui.run("CreateRectangle", {"no number", "0", "10", "20"});
    // Text that is no number counts as 0. The first two parameters are the centre, so 10 by 20
    // around (0, 0) starts at (-5, -10).
    CHECK(onlyRectangle(ui).boundingRect() == QRectF(-5, -10, 10, 20));
    CHECK(onlyRectangle(ui).cornerRadius() == 0.0);
    CHECK(ui.doc().selectedCount() == 1);
    CHECK(ui.doc().canUndo());
}
