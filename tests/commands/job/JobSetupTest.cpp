/*
 * Fills in the job setup dialog and compares the document's size, zero point, tiling and other
 * values, along with the last values that the application remembers. The tests cover the accepted,
 * the undone and the refused setup.
 */
#include "app/VelmoraApp.h"
#include "support/ui/WindowDriver.h"

TEST_CASE("job setup places the zero on the stock that the document really has")
{
    WindowDriver ui;
    const std::pair<QString, QPointF> zeros[] = {
        {"Center-Left", {0, 150}}, {"Top-Left", {0, 300}}, {"Center", {12.5, 150}}, {"Lower-Left", {0, 0}}};
    QString previous = "Lower-Left";
    // Each run must open with the choice of the run before. std::exchange returns that one and
    // stores the new one for the next turn.
    for (const auto& [choice, zero] : zeros) {
        ui.run("JobSetup");
        CHECK(ui.text("zeroXY") == std::exchange(previous, choice));
        ui.choose("units", "MM");
        ui.fill("width", "10");
        ui.fill("height", "300");
        ui.choose("zeroXY", choice);
        ui.screenshot("job-setup-" + choice);
        ui.answer("Ok");
        // The document does not take over the width of 10 but becomes 25 wide, so the centre lies
        // at 12.5 and not at 5.
        CHECK(ui.doc().programZero() == zero);
        CHECK(VelmoraApp::instance()->lastZeroXY() == zero);
    }
    CHECK(VelmoraApp::instance()->lastWidth() == 25);
}

TEST_CASE("undoing a job setup restores everything, also a zero that the dialog cannot show")
{
    WindowDriver ui;
    CADDoc& doc = ui.doc();
    doc.setDocumentSize(400, 900, 0);
    doc.setTileSettings({.tile_current_index = 1, .tiling_enabled = true});
    // At 7 of 900 in height the zero matches none of the dialog's positions, so undo has to bring
    // back the stored point itself.
    doc.setProgramZero(400, 7);
    doc.setZeroZ(-3);
    doc.setMaterial("Walnut");
    doc.setMachine("Home-made");
    const DocumentValues before = doc.documentValues();
    const TileSettings tiling = doc.tileSettings();

    ui.run("JobSetup");
    ui.choose("units", "MM");
    ui.fill("height", "300");
    ui.fill("thickness", "12");
    ui.fill("retractheight", "5");
    ui.choose("machine", "Velliq Pro");
    ui.screenshot("job-setup");
    ui.answer("Ok");
    CHECK(doc.programZero() == QPointF(doc.width() / 2, 150));
    CHECK(doc.zeroZ() == -12);
    CHECK(doc.retract() == 5);
    CHECK(doc.machine() == "Velliq Pro");
    CHECK(doc.material() == "Walnut");
    // A new size resets the tiling: it is switched off and the tile height follows the new height.
    CHECK(doc.tileSettings() == TileSettings{.tile_height = 300});

    ui.menu("Edit", "Undo");
    CHECK(doc.documentValues() == before);
    CHECK(doc.tileSettings() == tiling);
    CHECK(VelmoraApp::instance()->lastHeight() == 900);
}

TEST_CASE("job setup converts lengths with the units, and refuses those out of range")
{
    WindowDriver ui;
    ui.run("JobSetup");
    ui.fill("height", "10/2");
    ui.choose("units", "MM");
    // Both lengths were in inches: 8 * 25.4 = 203.2, and "10/2" gives 5 * 25.4 = 127.
    CHECK(ui.text("width") == "203.200");
    CHECK(ui.text("height") == "127.000");

    // The expression takes half the width, 203.2 / 2 = 101.6. It is kept although the thickness is
    // refused.
    ui.fill("height", "wmm/2");
    ui.fill("thickness", "501");
    ui.answer("Ok");
    CHECK(ui.dismissMessage() == "'Thickness' must be between 0.100 and 500.000 mm");
    CHECK(ui.text("height") == "101.600");
    ui.answer("Cancel");
    CHECK_FALSE(ui.doc().canUndo());
    CHECK_FALSE(ui.doc().needsSave());
}
