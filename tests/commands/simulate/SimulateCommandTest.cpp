/*
 * Runs the Simulate command from a real pocket toolpath through playback to its volumes dialog and
 * its ways out. PocketJob owns the window, and doctest builds a new one for each run of a case.
 * addPocket() has to come before playToTheEnd(), because the command refuses to start without a
 * valid toolpath.
 */
#include "commands/simulate/SimulationWidget.h"
#include "elements/RectangleGeometry.h"
#include "support/model/Toolpaths.h"
#include "support/ui/WindowDriver.h"
#include "toolpaths/kinds/PocketToolpath.h"

#include <QAbstractButton>
#include <QProgressBar>
#include <QSlider>

namespace {

struct PocketJob {
    /// 100 by 50 and 4 deep, which is 20 ml but for the corners.
    void addPocket()
    {
        const DocElementExPtr rectangle = ui.add(RectangleGeometry::fromCorners({50, 50}, {150, 100}));
        const auto pocket = addToolpath<PocketToolpath>(ui.doc(), {rectangle});
        pocket->setEndDepth(Parameter(4.0));
        // Two passes reach the depth of 4.
        pocket->setStepdown(2.0);
        pocket->setStepover(1.5);
        ui.waitUntil([this] { return ui.doc().toolpathManager()->isUpToDate(); });
    }

    int progress() const { return ui.find<QProgressBar>("progressBar")->value(); }

    void playToTheEnd()
    {
        ui.run("Simulate");
        // The volumes button appears when playback has finished, so it marks the end.
        ui.waitUntil([this] { return ui.shows("volumes"); });
    }

    WindowDriver ui{{.simulationView = &SimulationWidget::createFor}};
};

} // namespace

TEST_CASE_FIXTURE(PocketJob, "a simulation needs a toolpath, and ends with the volume that it removes")
{
    // While the fresh relief is still being composed the answer is "Toolpaths Busy" instead.
    ui.waitUntil([this] { return ui.doc().toolpathManager()->isUpToDate(); });
    ui.run("Simulate");
    CHECK(ui.dismissMessage().startsWith("There are no valid toolpaths in this file."));

    addPocket();
    playToTheEnd();
    CHECK(ui.window().isSimulationVisible());
    ui.screenshot("simulate");
    ui.clickOn("volumes");
    CHECK(ui.text("total").toDouble() == doctest::Approx(20.0).epsilon(0.01));
    ui.fill("extra", "600");
    // Entries above 500 are cut back to 500.
    CHECK(ui.text("extra") == "500");
    ui.choose("units", "Cubic Inches");
    // 500 percent extra makes the total 1 + 5 = 6 times the volume. At 16.387 ml to the cubic
    // inch, 20 ml gives about 7.32.
    CHECK(ui.text("total").toDouble() == doctest::Approx(6 * 20.0 / 16.387).epsilon(0.01));
    ui.screenshot("volumes");

    // The first Esc closes only the dialog, the second ends the command.
    ui.press("Esc");
    CHECK(ui.dialog() == nullptr);
    CHECK(ui.activeCommand() == "Simulate");
    ui.press("Esc");
    CHECK(ui.activeCommand().isEmpty());
    CHECK_FALSE(ui.window().isSimulationVisible());
}

TEST_CASE_FIXTURE(PocketJob, "playback can be reset, stepped, paused and left at any moment")
{
    addPocket();
    playToTheEnd();
    ui.clickOn("showToolpaths");
    CHECK_FALSE(ui.find<QAbstractButton>("showRapids")->isChecked());
    // Showing the rapids must switch the toolpaths on as well.
    ui.clickOn("showRapids");
    CHECK(ui.find<QAbstractButton>("showToolpaths")->isChecked());

    ui.clickOn("reset");
    CHECK(progress() == 0);
    // At the slowest speed a single step stops short of the end.
    ui.find<QSlider>("speed")->setValue(0);
    ui.clickOn("step");
    ui.waitUntil([this] { return progress() > 0; });
    CHECK(progress() < 100);
    ui.press("Space");
    CHECK(ui.shows("pause"));
    ui.press("Space");
    CHECK(ui.shows("start"));
    // Playback is running again, so both subcases leave in the middle of it. Each has its own run
    // of the whole case.
    ui.clickOn("start");

    SUBCASE("by Done")
    {
        ui.clickOn("done_");
    }
    SUBCASE("by closing the window")
    {
        // The pocket changed the document; marked as saved, it gives the window no reason to ask
        // before closing.
        ui.doc().markSaved();
        ui.perform([this] { ui.window().close(); });
        ui.waitUntil([this] { return !ui.window().isVisible(); });
    }
    CHECK(ui.activeCommand().isEmpty());
}
