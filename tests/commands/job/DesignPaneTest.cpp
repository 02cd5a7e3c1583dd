/*
 * Hosts the design pane in a window, edits a rectangle and a polygon through its fields, and
 * compares the geometry in the document after each edit and undo.
 */
#include "commands/job/designtab/DesignPane.h"
#include "elements/RectangleGeometry.h"
#include "elements/RegularPolygonGeometry.h"
#include "support/ui/WindowDriver.h"

#include <QWidget>

TEST_CASE("the Design tab edits the one selected shape, each change in one undo step")
{
    WindowDriver ui({.designTab = [](VelmoraWindow* window) { return new DesignPane(window); }});
    ui.doc().setDisplayMM(true);
    const DocElementExPtr rectangle = ui.add(RectangleGeometry::create({50, 50}, 40, 30, 1.23456));
    const DocElementExPtr polygon = ui.add(RegularPolygonGeometry::create({120, 120}, 20, 6, 0));

    ui.select({rectangle});
    CHECK_FALSE(ui.find("shapeRadius")->isEnabled());
    ui.choose("shapeCorners", "Fillet");
    // The radius has more digits than the field's "1.235". Switching the corners must not write
    // the rounded text back.
    CHECK(asRectangleGeometry(rectangle->geometry())->cornerRadius() == 1.23456);
    // Number fields work out arithmetic, so this enters 5.
    ui.fill("shapeRadius", "10/2");
    CHECK(asRectangleGeometry(rectangle->geometry())->cornerRadius() == 5);
    ui.screenshot("design-tab");
    ui.menu("Edit", "Undo");
    CHECK(ui.text("shapeRadius") == "1.235");
    ui.menu("Edit", "Undo");
    CHECK_FALSE(ui.doc().canUndo());

    ui.select({polygon});
    // 51 is the first count above the range; the refused value does not reach the polygon.
    ui.fill("shapeSides", "51");
    CHECK(ui.dismissMessage() == "'Sides' must be between 3 and 50");
    ui.fill("shapeSides", "4");
    CHECK(dynamic_cast<const RegularPolygonGeometry&>(*polygon->geometry()).numSides() == 4);

    ui.select({rectangle, polygon});
    CHECK_FALSE(ui.shows("shapeProperties"));
}
