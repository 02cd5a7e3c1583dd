/*
 * Fills in the grid, tile and notes dialogs by field name and checks what reaches the document,
 * the application's settings and the undo stack. Browser catches the help page that the tile
 * dialog opens.
 */
#include "app/VelmoraApp.h"
#include "support/ui/WindowDriver.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace {

/// Stands in for the system's browser.
class Browser : public QObject {
    Q_OBJECT

public:
    // Qt calls the slot by its name, so open() must stay a slot of a Q_OBJECT class. The handler
    // is global to the process, and the destructor removes it before the object is gone.
    Browser() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler("file"); }

    QByteArray page;

public slots:
    void open(const QUrl& url)
    {
        QFile file(url.toLocalFile());
        page = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

TEST_CASE("the grid is set for the design and in the settings, without an undo step")
{
    WindowDriver ui;
    ui.run("GridSetup");
    ui.screenshot("grid");
    // Too small, so the dialog refuses it and stays open for the second try. The 1/2 typed next is
    // worked out as half an inch, which is stored as 12.7 mm.
    ui.fill("spacing", "0.004");
    ui.answer("Ok");
    CHECK(ui.dismissMessage().startsWith("'Spacing' must be between"));
    ui.fill("spacing", "1/2");
    ui.setChecked("showGrid", false);
    ui.answer("Ok");

    CHECK(ui.doc().gridSpacing() == 12.7);
    CHECK_FALSE(ui.doc().gridEnabled());
    CHECK_FALSE(ui.doc().canUndo());
    CHECK(VelmoraApp::instance()->gridSpacingInch() == 12.7);
    CHECK_FALSE(VelmoraApp::instance()->gridEnabled());
}

TEST_CASE("tile setup changes the three lengths in one undo step, and has its help page")
{
    WindowDriver ui;
    // With millimetres shown, the numbers typed below are stored as they stand.
    ui.doc().setDisplayMM(true);
    const TileSettings before{.tile_height = 100, .tile_current_index = 1, .tiling_enabled = true};
    ui.doc().setTileSettings(before);

    const Browser browser;
    ui.run("TileSetup");
    ui.screenshot("tiles");
    ui.answer("Help");
    CHECK(browser.page.contains("Vertical Overlap"));
    ui.fill("height", "0.5");
    ui.answer("OK");
    CHECK(ui.dismissMessage().startsWith("'Height' must be between"));
    ui.fill("height", "80");
    ui.fill("overlapY", "5");
    ui.fill("xmargin", "0");
    ui.answer("OK");

    // The first three values were typed. The tile index 1 and the enabled flag must come through
    // from before.
    CHECK(ui.doc().tileSettings() == TileSettings{80, 5, 0, 1, true});
    ui.menu("Edit", "Undo");
    CHECK(ui.doc().tileSettings() == before);
}

TEST_CASE("notes stay plain text, and only a change to them is an undo step")
{
    WindowDriver ui;
    // U+2029 is Unicode's paragraph separator, so the text has two paragraphs as well as tags. It
    // must survive an unchanged OK exactly, or an undo step would appear.
    const QString text = "<b>Use the 6 mm cutter</b>\u2029then sand";
    ui.doc().setNotes({text, true});

    ui.run("Notes");
    ui.screenshot("notes");
    ui.answer("OK");
    CHECK_FALSE(ui.doc().canUndo());

    ui.run("Notes");
    ui.type("1. ");
    ui.setChecked("checkBox", false);
    ui.answer("OK");
    CHECK(ui.doc().notes() == "1. " + text);
    CHECK_FALSE(ui.doc().showNotes());

    ui.menu("Edit", "Undo");
    CHECK(ui.doc().notes() == text);
    CHECK(ui.doc().showNotes());
}

#include "SetupDialogsTest.moc"
