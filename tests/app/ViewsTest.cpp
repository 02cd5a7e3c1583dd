#include "ScriptedCommand.h"
#include "app/SimulationView.h"
#include "app/VelmoraApp.h"

#include <QLabel>

namespace {

struct CountingView : QWidget, SimulationView {
    QWidget* widget() override { return this; }
    QString backendLabel() const override { return label; }
    void fitToWindow() override { ++fits; }
    void resetView() override {}
    void showModelData() override {}
    void modelRenderDataReady(tri_vec_ptr, double) override {}
    QStringList getMaterials() const override { return {}; }
    int material() const override { return 0; }
    void setMaterial(int) override {}
    void onMaterialChanged(QObject*, std::function<void()>) override {}
    void setShowToolpath(bool) override {}
    void setShowSimulation(bool) override {}
    void setShowRapids(bool) override {}

    int fits = 0;
    QString label;
};

QWidget* plainTab(VelmoraWindow*)
{
    return new QLabel("Tab");
}

} // namespace

TEST_CASE("beside the Toolpaths tab shapes can be selected but not moved")
{
    WindowDriver ui({.designTab = plainTab, .modelTab = plainTab, .toolpathsTab = plainTab});
    // The square reaches from 30 to 70, so the drags below start on its left edge at x = 30.
    // Moving by 60 takes its centre from 50 to 110, hence the check for more than 100.
    const DocElementExPtr square = ui.add(RectangleGeometry::create({50, 50}, 40, 40));

    ui.showTab("Toolpaths");
    ui.drag({30, 40}, {90, 40}, Qt::AltModifier);
    CHECK(square->geometry()->boundingRect().center() == QPointF(50, 50));

    ui.showTab("Design");
    ui.drag({30, 40}, {90, 40}, Qt::AltModifier);
    CHECK(square->geometry()->boundingRect().center().x() > 100);
    ui.screenshot("tabs");
}

TEST_CASE("the 3-D view takes the design view's place until it fails")
{
    auto* view = new CountingView;
    WindowDriver ui({.simulationView = [view](VelmoraWindow*) { return view; }});
    ui.menu("Help", "About Velmora");
    CHECK(ui.dismissMessage().contains("GPU: known once the 3-D view has been shown"));

    view->label = "Abacus";
    ui.perform([&] { ui.window().setShowSimulation(true); });
    CHECK_FALSE(ui.shows("designView"));
    // Showing the view must not fit it by itself, so the one fit counted below comes from the
    // menu.
    CHECK(view->fits == 0);
    ui.menu("View", "Fit to Job");
    CHECK(view->fits == 1);

    ui.menu("Help", "About Velmora");
    ui.screenshot("about");
    CHECK(ui.dismissMessage().contains("GPU: Abacus"));

    // The failure has to do three things: show its text, bring back the design view and switch off
    // the high-resolution simulation.
    ui.perform([&] { ui.window().openGlError("No context"); });
    CHECK(ui.dismissMessage() == "No context");
    CHECK(ui.shows("designView"));
    CHECK_FALSE(VelmoraApp::instance()->highResolutionSimulation());
}
