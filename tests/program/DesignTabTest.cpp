/*
 * Drives the real window to check the layout of the Design tab and which tab lets the Delete key
 * act on the drawing.
 */
#include "elements/RectangleGeometry.h"
#include "program/ProgramParts.h"
#include "support/ui/WindowDriver.h"

#include <QScrollArea>
#include <QScrollBar>

TEST_CASE("the whole Design tab, with room for several layers, fits the standard window")
{
    WindowDriver ui(programParts());
    ui.window().resize(900, 500);
    // Brings the window from 900 by 500 to the standard size, where a scroll range of zero means
    // that nothing is cut off.
    ui.run("ResizeWindow");
    ui.select({ui.add(RectangleGeometry::create({50, 50}, 40, 30))});
    ui.screenshot("design-tab-whole");

    CHECK(ui.window().size() == QSize(1400, 800));
    CHECK(ui.find<QScrollArea>("DesignPane")->verticalScrollBar()->maximum() == 0);
    CHECK(ui.find("layerList")->height() >= 4 * ui.find("layerMenu")->height());
}

TEST_CASE("the Delete key removes vectors beside the Design tab, but not beside the toolpath tree")
{
    WindowDriver ui(programParts());
    ui.select({ui.add(RectangleGeometry::create({50, 50}, 40, 30))});
    ui.showTab("Toolpaths");
    // The rectangle is still selected here, so only the visible tab keeps it from being deleted.
    ui.press("Del");
    CHECK(ui.doc().elements().size() == 1);
    ui.showTab("Design");
    ui.press("Del");
    CHECK(ui.doc().elements().isEmpty());
}
