/*
 * Takes the central route through the program, from drawing a rectangle to saved G-code, and
 * judges the result by what it cuts. An RS274 interpreter reads the saved file, and its moves are
 * cut into simulated stock, which is compared with the outline drawn at the start. The route is
 * run in metric and in inches against the same millimetre figures. A second test covers shortcuts
 * in the same interface.
 */
#include "ToolpathSteps.h"
#include "program/ProgramParts.h"
#include "support/Shapes.h"
#include "support/model/Rs274.h"
#include "support/ui/WindowDriver.h"
#include "toolpaths/ToolpathManager.h"
#include "toolpaths/ToolpathModel.h"

#include <QFile>
#include <QTreeView>

#include <numbers>

using doctest::Approx;

namespace {

// Millimetres that are round in inches too: 2 by 1.5 inches, and a depth of 0.1. Both runs can
// thus ask for exactly the same pocket.
constexpr QRectF Outline(25.4, 25.4, 50.8, 38.1);
constexpr double Depth = 2.54;

// The first end mill of the library for hardwood.
constexpr double ToolDiameter = 6.35;
// 54 inches a minute, which is 1371.6 mm a minute.
constexpr double ToolFeedRate = 54.0 * 25.4;
constexpr double ToolSpindleSpeed = 18'000;

void drawAndSelectRectangle(WindowDriver& ui)
{
    ui.clickOn("CreateRectangle");
    ui.click(Outline.topLeft(), Qt::AltModifier);
    ui.click(Outline.bottomRight(), Qt::AltModifier);
    ui.press("Esc");
    ui.press("Ctrl+A");
}

// The depth is typed into the form, so it must be in the document's display unit.
void addPocket(WindowDriver& ui, const QString& depth)
{
    ui.showTab("Toolpaths");
    ui.clickOn("pocket");
    ui.answer("Use Current Selection");
    chooseLibraryTool(ui, ToolFamily::EndMills);
    ui.fill("maxDepth", depth);
    ui.clickOn("okButton");
    waitUntilReadyToSave(ui);
}

void checkCutsThePocket(const rs274::Run& run)
{
    REQUIRE_MESSAGE(run.accepted, run.complaint);
    const std::vector outlines{shapes::rectangle(Outline.x(), Outline.y(), Outline.width(), Outline.height())};
    Stock stock = Stock::around(outlines, Cutter::flat(ToolDiameter));
    run.cut(stock);

    // A round tool cannot reach into the four corners. Together they keep (4 - π)r², about 8.65
    // mm² for this tool.
    const double corners = (4.0 - std::numbers::pi) * ToolDiameter * ToolDiameter / 4.0;
    CHECK(stock.cutByRapids() == 0.0);
    CHECK(stock.cutOutside(outlines) == 0.0);
    CHECK(stock.lowestHeight() == Approx(-Depth).epsilon(0.001));
    // Measured 0.01 above the floor, so rounding in the depth does not make cleared area count as
    // uncut.
    CHECK(stock.clearedArea(-Depth + 0.01) == Approx(Outline.width() * Outline.height() - corners).epsilon(0.005));

    double fastestFeed = 0.0;
    for (const rs274::Move& move : run.moves) {
        // Leaves out rapids and feeds that end at or above the top of the stock, where Z is zero.
        if (move.rapid || move.to.z >= 0.0)
            continue;
        fastestFeed = std::max(fastestFeed, move.feedRate);
        REQUIRE(move.spindleSpeed == ToolSpindleSpeed);
    }
    // Only the fastest feed is compared, since moves such as plunges may be slower.
    CHECK(fastestFeed == Approx(ToolFeedRate).epsilon(0.001));
}

} // namespace

TEST_CASE("a rectangle is drawn, pocketed with a library tool, and cut by the saved G-code" * rs274::needed())
{
    for (const bool metric : {true, false}) {
        CAPTURE(metric);
        WindowDriver ui(programParts());
        ui.doc().setDisplayMM(metric);

        drawAndSelectRectangle(ui);
        addPocket(ui, metric ? "2.54" : "0.1");
        ui.screenshot("main-road");
        saveGcode(ui, ui.file("pocket.nc"), metric ? "Metric" : "Inch");

        QFile program(ui.file("pocket.nc"));
        REQUIRE(program.open(QIODevice::ReadOnly));
        // G21 selects millimetres and G20 inches, so this shows that the chosen post matches the
        // unit.
        CHECK(program.readAll().contains(metric ? "G21" : "G20"));
        checkCutsThePocket(rs274::interpretFile(program.fileName()));
    }
}

TEST_CASE("Shift on a toolpath button takes the selection unasked, and a double click opens the toolpath again")
{
    WindowDriver ui(programParts());
    drawAndSelectRectangle(ui);
    ui.showTab("Toolpaths");
    // With Shift there is no question about the vectors to answer, unlike in addPocket.
    ui.clickOn("pocket", Qt::ShiftModifier);
    ui.fill("name", "Tray");
    ui.clickOn("okButton");

    const ToolpathManager* toolpaths = ui.doc().toolpathManager();
    auto* tree = ui.find<QTreeView>("toolpathView");
    const QModelIndex row = toolpaths->model()->indexOf(toolpaths->toolpathAt(0).get());
    // The tree gives a row's rectangle in the coordinates of its viewport, so the click must go
    // there and not to the tree itself.
    ui.doubleClickOn(tree->viewport(), tree->visualRect(row).center());
    CHECK(ui.activeCommand() == "PocketToolpath");
    CHECK(ui.text("name") == "Tray");
    ui.clickOn("cancelButton");

    ui.menu("Edit", "Show Tool Database");
    CHECK(ui.dialog()->windowTitle() == "Select Tool");
}
