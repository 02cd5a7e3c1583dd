#include "elements/RectangleGeometry.h"
#include "support/ui/WindowDriver.h"

namespace {

/// The Tabs command at work on a rectangle from (20, 20) to (120, 100).
struct PlacingTabs : WindowDriver {
    PlacingTabs() : rectangle(add(RectangleGeometry::create({70, 60}, 100, 80)))
    {
        select({rectangle});
        run("Tabs");
    }

    const GeometryTabs& tabs() const { return rectangle->geometry()->tabs(); }

    DocElementExPtr rectangle;
};

} // namespace

TEST_CASE("clicks put tabs on the outline and take them off, and become one undo step")
{
    PlacingTabs ui;
    for (const QPointF point : {QPointF(53, 21), QPointF(119, 47), QPointF(61, 101), QPointF(19, 57), QPointF(70, 60)})
        ui.click(point);
    ui.screenshot("Tabs");
    REQUIRE(ui.tabs().size() == 4);
    CHECK(ui.tabs()[0].pos.x == doctest::Approx(53));
    CHECK(ui.tabs()[0].pos.y == doctest::Approx(20));

    ui.click({54, 20});
    CHECK(ui.tabs().size() == 3);
    ui.clickOn("Clear all tabs");
    CHECK(ui.tabs().empty());
    ui.press("Ctrl+Z");
    ui.clickOn("Ok");
    CHECK(ui.tabs().size() == 3);

    ui.press("Ctrl+Z");
    CHECK(ui.tabs().empty());
    CHECK_FALSE(ui.doc().canUndo());
}

TEST_CASE("undo stops at the start of placing tabs, redo goes on from there, and Escape leaves no trace")
{
    PlacingTabs ui;
    ui.click({53, 21});
    ui.press("Ctrl+Z");
    ui.press("Ctrl+Z");
    CHECK(ui.tabs().empty());
    ui.menu("Edit", "Redo");
    CHECK(ui.tabs().size() == 1);
    CHECK(ui.activeCommand() == "Tabs");

    ui.press("Esc");
    CHECK(ui.activeCommand().isEmpty());
    CHECK(ui.tabs().empty());
    CHECK_FALSE(ui.doc().canUndo());
    CHECK_FALSE(ui.doc().canRedo());
}
