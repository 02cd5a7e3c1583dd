#include "ToolpathSteps.h"
#include "app/VelmoraApp.h"
#include "program/ProgramParts.h"
#include "support/model/Meshes.h"
#include "support/model/Rs274.h"
#include "support/model/Vectors.h"

#include <cmath>

using doctest::Approx;

namespace {

constexpr QSizeF StockSize(80, 60);
constexpr double Thickness = 10.0;
/// The wedge is fitted to this rectangle, which doubles its size.
constexpr QRectF Boundary(10, 10, 60, 40);
constexpr double WedgeHeight = 8.0;

constexpr double ToolDiameter = 6.35;
constexpr int EndMill = 501;
constexpr int BallMill = 521;
/// Of the ball between passes 0.6 apart, with the toolpath's tolerance.
constexpr double Scallop = 0.04;
/// The relief's cells can put the wedge's upright walls this far from where they belong.
constexpr double WallMargin = 0.15;

/// The wedge's sloping face and, beyond its foot, the floor; measured from the top of the stock.
double slopeAt(const Point2d& p)
{
    const double share = 1.0 - (p.x - Boundary.x()) / Boundary.width() - (p.y - Boundary.y()) / Boundary.height();
    return std::max(share, 0.0) * WedgeHeight - Thickness;
}

bool isWithinBoundary(const Point2d& p)
{
    return Boundary.adjusted(WallMargin, WallMargin, 0, 0).contains(p.x, p.y);
}

/// Where the ball reaches the model: not at the boundary, nor in the crease at the wedge's foot.
bool isReachable(const Point2d& p)
{
    const bool inCrease = slopeAt(p + Point2d(1, 1)) == -Thickness && slopeAt(p - Point2d(1, 1)) > -Thickness;
    return Boundary.adjusted(1, 1, -1, -1).contains(p.x, p.y) && !inCrease;
}

void importWedge(WindowDriver& ui)
{
    ui.showTab("Model");
    ui.clickOn("importButton");
    ui.chooseFile(meshes::saved(ui.file("wedge.stl"), meshes::stlBytes(meshes::wedge(30, 20, 4))));
    ui.clickOn("Done");
}

void addToolpath(WindowDriver& ui, const QString& button, ToolFamily tool, const QString& stepover)
{
    ui.showTab("Toolpaths");
    ui.clickOn(button);
    ui.answer("Use Current Selection");
    chooseLibraryTool(ui, tool);
    ui.clickOn("editToolButton");
    ui.fill("stepover", stepover);
    ui.answer("OK");
    ui.clickOn("okButton");
    waitUntilReadyToSave(ui);
}

/// In cubic millimetres.
double simulatedVolume(WindowDriver& ui)
{
    ui.clickOn("Show Simulation");
    ui.waitUntil([&] { return ui.shows("volumes"); });
    ui.screenshot("relief-road");
    ui.clickOn("volumes");
    const double millilitres = ui.text("total").toDouble();
    ui.press("Esc");
    ui.clickOn("Done");
    return millilitres * 1000.0;
}

Stock cutBySavedGcode(WindowDriver& ui, const QString& fileName)
{
    saveGcode(ui, ui.file(fileName), "Metric");
    const rs274::Run run = rs274::interpretFile(ui.file(fileName));
    REQUIRE_MESSAGE(run.accepted, run.complaint);
    Stock stock({0, 0}, {StockSize.width(), StockSize.height()}, Cutter::flat(ToolDiameter), 0.25);
    run.cut(stock, {{EndMill, Cutter::flat(ToolDiameter)}, {BallMill, Cutter::ball(ToolDiameter)}});
    return stock;
}

/// The area within the boundary that was cut deeper than the model.
double gougedArea(const Stock& stock)
{
    return stock.areaWhere(
        [](const Point2d& p, double z) { return isWithinBoundary(p) && z < slopeAt(p) - Stock::OutlineMargin; });
}

/// The reachable area where more than `allowance` is left on the model.
double areaLeftAbove(const Stock& stock, double allowance)
{
    return stock.areaWhere([=](const Point2d& p, double z) { return isReachable(p) && z > slopeAt(p) + allowance; });
}

} // namespace

TEST_CASE("a mesh is imported, roughed, finished and simulated, and the cut matches the model" * rs274::needed())
{
    WindowDriver ui(programParts());
    VelmoraApp::instance()->setHighResolutionSimulation(false);
    ui.doc().setDisplayMM(true);
    ui.doc().setDocumentSize(StockSize.width(), StockSize.height(), 0);
    ui.doc().setThickness(Thickness);
    ui.select(
        {ui.add(vectors::rectangle(Boundary.x(), Boundary.y(), Boundary.width(), Boundary.height())->geometry())});
    importWedge(ui);

    addToolpath(ui, "roughing3d", ToolFamily::EndMills, "3");
    const Stock roughed = cutBySavedGcode(ui, "roughed.nc");
    CHECK(gougedArea(roughed) == 0.0);
    CHECK(areaLeftAbove(roughed, Scallop) > 2000.0);
    CHECK(areaLeftAbove(roughed, ToolDiameter / 2.0) == 0.0);

    addToolpath(ui, "finishing3d", ToolFamily::BallMills, "0.6");
    const Stock finished = cutBySavedGcode(ui, "finished.nc");
    CHECK(finished.cutByRapids() == 0.0);
    CHECK(finished.lowestHeight() >= -Thickness - Stock::OutlineMargin);
    CHECK(gougedArea(finished) == 0.0);
    CHECK(areaLeftAbove(finished, Scallop) == 0.0);

    CHECK(simulatedVolume(ui) == Approx(finished.removedVolume()).epsilon(0.01));
}
