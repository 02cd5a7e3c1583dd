// What is particular to single kinds of toolpath.

#include "ToolpathForms.h"
#include "app/VelmoraApp.h"
#include "commands/framework/CommandManager.h"
#include "toolpaths/kinds/AdvancedVCarveToolpath.h"
#include "toolpaths/kinds/ContourToolpath.h"
#include "toolpaths/kinds/CutoutToolpath.h"
#include "toolpaths/kinds/DrillingToolpath.h"
#include "toolpaths/kinds/EngraveToolpath.h"
#include "toolpaths/kinds/PocketToolpath.h"

#include <QListWidget>
#include <QTreeWidget>

using doctest::Approx;

namespace {

/// Picks the first library tool with that word in its label, from the open tool dialog.
void pickLibraryTool(ToolpathForms& ui, const QString& word)
{
    ui.clickOn("selectToolButton");
    auto* tree = ui.find<QTreeWidget>("treeWidget");
    // Searches all levels of the tree, headings included, so the word has to be one that a tool's
    // label has and a heading lacks.
    QList<QTreeWidgetItem*> tools = tree->findItems(word, Qt::MatchContains | Qt::MatchRecursive);
    REQUIRE_FALSE(tools.isEmpty());
    tree->setCurrentItem(tools.first());
    // Goes back to the tool dialog, which the caller still has to accept or cancel.
    ui.clickOn("selectButton");
}

} // namespace

TEST_CASE("a contour changes sides while its pane is open, and goes back when that is given up")
{
    ToolpathForms ui;
    ui.create("ContourToolpath");
    ui.accept();
    CHECK(ui.toolpath<ContourToolpath>().feedrate() == VelmoraApp::defaultTool().surfacingFeedrate());

    ui.edit("ContourToolpath");
    ui.choose("offsetCombo", "No Offset");
    // The choice has reached the toolpath before the pane is accepted, so giving up has to restore
    // it and not merely close the pane.
    CHECK(ui.toolpath<ContourToolpath>().offsetDirection() == ContourParameters::NoOffset);
    CHECK_FALSE(ui.find("stockToLeave")->isEnabled());

    SUBCASE("by Cancel")
    {
        ui.cancel();
    }
    SUBCASE("from outside, behind the tool dialog")
    {
        ui.clickOn("editToolButton");
        // Ends the command while its tool dialog is still up. The OK that follows comes too late
        // and must not bring the new side back.
        ui.perform([&] { ui.window().commandManager().endAllCommands(); });
        ui.accept();
    }
    SUBCASE("by undo")
    {
        ui.accept();
        ui.press("Ctrl+Z");
    }
    CHECK(ui.activeCommand().isEmpty());
    // The side that the toolpath was created with.
    CHECK(ui.toolpath<ContourToolpath>().offsetDirection() == ContourParameters::InsideOrLeft);
}

TEST_CASE("a pocket in inches takes fractions, the bottom of the stock, its options and a layer")
{
    ToolpathForms ui(false);
    // 19.05 mm is 0.75 in, the depth expected once the link for the stock's bottom is clicked.
    ui.doc().setThickness(19.05);
    ui.create("PocketToolpath");
    CHECK(ui.text("vectorLabel") == "1 Vector selected");

    ui.clickOn("editToolButton");
    // A fraction is worked out in the design's unit: 1/8 in is 3.175 mm. The feed of 60 inches a
    // minute becomes 60 * 25.4 = 1524 mm.
    ui.fill("stepDown", "1/8");
    ui.fill("feedRate", "60");
    ui.accept();
    ui.clickOn("useStockBottomLink");
    CHECK(ui.text("maxDepth") == "0.7500");
    ui.choose("direction", "Climb");
    ui.setChecked("rampBox", true);

    ui.clickOn("changeVectors");
    ui.answer("Select by Layer");
    ui.dialog()->findChild<QListWidget*>()->setCurrentRow(0);
    // Closes the layer dialog; the accept() further down is the one for the pane.
    ui.accept();
    CHECK(ui.text("vectorLabel") == "1 Vector from layer \"DEFAULT\"");
    CHECK_FALSE(ui.shows("selectCurrent"));
    ui.accept();

    const auto& pocket = ui.toolpath<PocketToolpath>();
    CHECK(pocket.stepdown() == Approx(3.175));
    CHECK(pocket.feedrate() == Approx(1524.0));
    // Not touched in the tool dialog, so it has to come through the inches unrounded, hence no
    // tolerance.
    CHECK(pocket.plungeRate() == VelmoraApp::defaultTool().plungeRate());
    CHECK(pocket.endDepth().text == "19.050");
    CHECK(pocket.climb());
    CHECK(pocket.toolSettings().enableRamping);
    // The layer takes the place of the circle, so the list of single elements is empty.
    CHECK(pocket.elementsAndLayers() == ToolpathSelection{{}, {""}});
}

TEST_CASE("a library tool brings its feeds and a peck, and a drilled depth is where the next toolpath starts")
{
    ToolpathForms ui;
    ui.create("DrillingToolpath");
    ui.choose("drillType", "Peck");
    // A value that the library tool has to overwrite with half its diameter.
    ui.fill("peckDistance", "77");
    ui.fill("maxDepth", "2*3");
    ui.clickOn("editTool");
    CHECK_FALSE(ui.shows("stepover"));
    pickLibraryTool(ui, "End Mill (");
    // The first accept() closes the tool dialog, the second the drilling form.
    ui.accept();
    ui.accept();

    const vlTool tool = VelmoraApp::instance()->lastTool();
    const auto& drilling = ui.toolpath<DrillingToolpath>();
    // If the tool picked were the default one, the checks that follow would prove nothing.
    CHECK(tool.name() != VelmoraApp::defaultTool().name());
    CHECK(drilling.tool().name() == tool.name());
    CHECK(drilling.feedrate() == Approx(tool.slotFeedrate()));
    CHECK(drilling.peckDistance() == Approx(tool.diameter() / 2));
    CHECK(drilling.drillType() == DrillType::Peck);

    ui.create("ContourToolpath");
    // The depth is passed on as it was typed, so the next form shows the expression and not 6.
    CHECK(ui.text("maxDepth") == "2*3");
}

TEST_CASE("an engraving does not read the fields that are switched off")
{
    ToolpathForms ui;
    ui.create("EngraveToolpath");
    // Both entries would be refused if they were read: one is no number, and 0 is below the
    // smallest stepover. Projecting switches off the start depth, and the unticked fill its
    // stepover, so the stored values stay at their defaults.
    ui.fill("startDepth", "nonsense");
    ui.fill("fillStepover", "0");
    ui.setChecked("projectToolpaths", true);
    ui.setChecked("enableFill", false);
    ui.accept();

    const EngraveParameters stored = ui.toolpath<EngraveToolpath>().parameters();
    CHECK(stored.projectToolpath);
    CHECK_FALSE(stored.fillEnable);
    CHECK(stored.startDepth == 0.0);
    CHECK(stored.fillStepover == EngraveParameters().fillStepover);
}

TEST_CASE("a cutout clamps its tab sizes every time, and shows a new name at once")
{
    ToolpathForms ui;
    ui.create("CutoutToolpath");
    ui.setChecked("useTabs", true);
    ui.fill("tabWidth", "0.1");
    CHECK(ui.text("tabWidth") == "0.25");
    // The second round matters: the field already holds 25.00, so clamping 30 gives the value it
    // had before, and the text must be corrected all the same.
    for (const char* typed : {"26", "30"}) {
        ui.fill("tabHeight", typed);
        CHECK(ui.text("tabHeight") == "25.00");
    }
    ui.fill("name", "Lid");
    // Checked before the dialog is accepted, as the name is passed on while typing.
    CHECK(ui.toolpath<CutoutToolpath>().name() == "Lid");
    ui.accept();
    CHECK(ui.toolpath<CutoutToolpath>().parameters().tabHeight == 25.0);
    CHECK(ui.toolpath<CutoutToolpath>().parameters().cutDepth == ui.doc().thickness());

    ui.doc().setDisplayMM(false);
    ui.edit("CutoutToolpath");
    ui.fill("tabWidth", "2");
    // In inches the limit is 1 in, stored as 25.4 mm, and not the 25 mm that applies in a metric
    // design.
    CHECK(ui.text("tabWidth") == "1.0000");
    ui.accept();
    CHECK(ui.toolpath<CutoutToolpath>().parameters().tabWidth == 25.4);
    // The depth was not edited. The tolerance is far finer than the rounding of an inch field, so
    // storing the shown text in place of the old value would fail.
    CHECK(ui.toolpath<CutoutToolpath>().parameters().cutDepth == Approx(ui.doc().thickness()).epsilon(1e-9));
}

TEST_CASE("the two parts of a V-carving are added, edited and undone together")
{
    using Carving = AdvancedVCarveToolpath;
    ToolpathForms ui;
    ui.create("AdvancedVcarveToolpath");
    // The pocket's tool can be chosen only once the pocket is switched on.
    CHECK_FALSE(ui.find("selectTool1")->isEnabled());
    ui.setChecked("pocketEnabled", true);
    ui.accept();
    REQUIRE(ui.manager().toolpathCount() == 2);
    CHECK(ui.toolpath<Carving>(0).linkType() == VCarveLinkType::PocketPart);
    CHECK(ui.toolpath<Carving>(1).linkType() == VCarveLinkType::VeePart);
    const QJsonArray added = ui.tree();

    // Opens the pocket part, yet the changes have to reach both parts.
    ui.edit("AdvancedVcarveToolpath", 0);
    CHECK_FALSE(ui.shows("pocketEnabled"));
    ui.setChecked("inlayPlugMode", true);
    ui.screenshot("VCarveInlay");
    ui.fill("maxDepth", "5");
    ui.accept();
    for (const int part : {0, 1}) {
        CHECK(ui.toolpath<Carving>(part).endDepth().text == "5.000");
        CHECK(ui.toolpath<Carving>(part).inlayEnabled());
    }

    // One step for the edit of both parts, then one for adding them.
    ui.press("Ctrl+Z");
    CHECK(ui.tree() == added);
    ui.press("Ctrl+Z");
    CHECK(ui.manager().toolpathCount() == 0);
}

TEST_CASE("editing a V-carving brings its pocket part in line with its settings, in one undo step")
{
    using Carving = AdvancedVCarveToolpath;
    for (const bool pocketFirst : {true, false}) {
        CAPTURE(pocketFirst);
        // The order of cutting decides the rows: with the pocket first it is in row 0 and the V
        // part in row 1, otherwise the reverse.
        const int pocketRow = pocketFirst ? 0 : 1;
        const int veeRow = 1 - pocketRow;
        ToolpathForms ui;
        ui.create("AdvancedVcarveToolpath");
        ui.setChecked("pocketEnabled", true);
        ui.setChecked("cutPocketsFirst", pocketFirst);
        ui.accept();

        // Accepts the form unchanged, so any difference in the tree comes from bringing the parts
        // in line. Had nothing been recorded, the undo would reach back to an older step and the
        // first check would fail.
        const auto editAndRetrace = [&](int row) {
            const QJsonArray before = ui.tree();
            ui.edit("AdvancedVcarveToolpath", row);
            ui.accept();
            const QJsonArray after = ui.tree();
            ui.press("Ctrl+Z");
            CHECK(ui.tree() == before);
            ui.press("Ctrl+Shift+Z");
            CHECK(ui.tree() == after);
        };

        // A pocket part that was deleted comes back.
        ui.run("DeleteToolpath", {ui.toolpath<Carving>(pocketRow).uuid()});
        // After the deletion the V part is the sole toolpath, so it is in row 0 whichever order
        // was chosen.
        editAndRetrace(0);
        REQUIRE(ui.manager().toolpathCount() == 2);
        CHECK(ui.toolpath<Carving>(pocketRow).linkType() == VCarveLinkType::PocketPart);
        CHECK(ui.toolpath<Carving>(veeRow).getLinked() == ui.manager().toolpathAt(pocketRow));

        // One that the settings do not ask for goes.
        const auto withoutPocket = std::static_pointer_cast<Carving>(ui.toolpath<Carving>(veeRow).copy());
        withoutPocket->setPocketEnabled(false);
        // Put straight into the manager, without a command, so the settings and the pocket part
        // disagree until the next edit.
        ui.manager().replaceToolpath(withoutPocket);
        editAndRetrace(veeRow);
        REQUIRE(ui.manager().toolpathCount() == 1);
        CHECK(ui.toolpath<Carving>().linkType() != VCarveLinkType::PocketPart);

        // Brings back the pocket part that the edit removed. Taking out the V part then leaves the
        // pocket alone in row 0, with nothing to edit it through.
        ui.press("Ctrl+Z");
        ui.manager().removeToolpath(withoutPocket->uuid());
        ui.edit("AdvancedVcarveToolpath");
        CHECK(ui.dismissMessage() == "Orphaned V-Carve Pocket");
    }
}

TEST_CASE("a V-carving insists on a V-bit, and warns of one for its pocket")
{
    ToolpathForms ui;
    vlTool narrowVee = VelmoraApp::defaultVeeTool();
    narrowVee.setReadOnly(false);
    // Narrow enough to be more acute than the V-bit picked for the pocket later, which the last
    // check needs.
    narrowVee.setAngle(1.0);
    VelmoraApp::instance()->setLastTool(narrowVee);
    ui.create("AdvancedVcarveToolpath");

    ui.clickOn("selectTool2");
    pickLibraryTool(ui, "End Mill (");
    CHECK(ui.dismissMessage() == "This toolpath requires a V-cutter for proper operation.");
    // The refused tool must not replace the one in use.
    CHECK(ui.text("toolLabel") == narrowVee.displayName());
    ui.cancel();

    ui.setChecked("pocketEnabled", true);
    // After "No" the pocket has to be back on the default tool, which the start of the second
    // round checks. After "Yes" the V-bit stays, and the form itself then refuses the pair of
    // angles.
    for (const char* reply : {"No", "Yes"}) {
        CHECK(ui.text("tool1Label") == VelmoraApp::defaultTool().displayName());
        ui.clickOn("selectTool1");
        pickLibraryTool(ui, "Vee (");
        CHECK(ui.text("stepover") == "0.200");
        ui.accept();
        CHECK(ui.message().startsWith("Bad Tool Selected"));
        ui.answer(reply);
    }
    ui.accept();
    CHECK(ui.dismissMessage() == "Vee tool angle cannot be more acute than the pocket tool.");
}

TEST_CASE("a tool that comes without a feed rate has to be given one")
{
    ToolpathForms ui;
    vlTool tool = VelmoraApp::defaultTool();
    tool.setReadOnly(false);
    // Both rates are cleared because the kinds differ in which one they take: the tests above
    // expect the surfacing rate for a contour and the slot rate for drilling.
    tool.setSlotFeedrate(0.0);
    tool.setSurfacingFeedrate(0.0);
    VelmoraApp::instance()->setLastTool(tool);

    for (const auto& [command, button] :
         {std::pair{"TextureToolpath", "editToolButton"}, {"CutoutToolpath", "editTool"}}) {
        ui.create(command);
        ui.accept();
        // The form stays open after the message, so the feed can be put in through its tool
        // dialog. The two accepts then close that dialog and the form.
        CHECK(ui.dismissMessage().startsWith("The feed rate"));
        ui.clickOn(button);
        ui.fill("feedRate", "500");
        ui.accept();
        ui.accept();
        CHECK(ui.activeCommand().isEmpty());
        // The toolpath has to keep the tool it was given, not fall back to another one that has a
        // feed rate.
        CHECK(ui.manager().allToolpaths().last()->tool().diameter() == tool.diameter());
    }
}
