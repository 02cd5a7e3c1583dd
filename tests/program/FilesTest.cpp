/*
 * Follows designs through the menus as a user would: saving, opening, importing, exporting,
 * cutting and pasting. The helpers answer the file dialogs with paths from the test's own folder,
 * and the tests then look at the bytes on disk as well as at the open document. Much attention
 * goes to what must survive when something goes wrong, namely the earlier file, the open design
 * and its unsaved state. SlowToSave holds a save in progress long enough for it to be cancelled.
 */
#include "app/VelmoraApp.h"
#include "document/ToolpathLinks.h"
#include "elements/RectangleGeometry.h"
#include "program/ProgramParts.h"
#include "support/FullDisk.h"
#include "support/model/EndlessToolpath.h"
#include "support/model/TextFiles.h"
#include "support/model/Toolpaths.h"
#include "support/ui/WindowDriver.h"
#include "toolpaths/kinds/ContourToolpath.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSemaphore>

namespace {

const QByteArray SquareAndText = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">
    <rect width="96" height="96"/><text x="1" y="9">sign</text></svg>)";

void drawRectangle(WindowDriver& ui)
{
    ui.clickOn("CreateRectangle");
    ui.click({20, 30}, Qt::AltModifier);
    ui.click({120, 80}, Qt::AltModifier);
    // The command's form can still be open after the second corner, and would get in the way of
    // the next step.
    if (ui.form())
        ui.press("Esc");
}

void saveAs(WindowDriver& ui, const QString& name)
{
    ui.menu("File", "Save As");
    ui.chooseFile(ui.file(name));
}

void open(WindowDriver& ui, const QString& name)
{
    ui.menu("File", "Open");
    ui.chooseFile(ui.file(name));
}

/// Holds up the thread that saves it until the gate is opened.
struct SlowToSave : EndlessToolpath {
    using EndlessToolpath::EndlessToolpath;

    void writeJson(QJsonObject&) const override
    {
        // Calls on the interface thread return at once. Blocking there would freeze the window
        // that has to take the click on Cancel.
        if (QThread::currentThread() == qGuiApp->thread())
            return;
        gate.acquire();
        // Hands the permit straight back, so a single release opens the gate for this and any
        // later call.
        gate.release();
    }

    // Starts without permits, that is, closed. It is mutable because writeJson is const.
    mutable QSemaphore gate;
};

} // namespace

TEST_CASE("a job is set up, drawn, saved and opened again")
{
    WindowDriver ui(programParts());
    ui.clickOn("JobSetup");
    ui.choose("units", "MM");
    ui.fill("width", "300");
    ui.fill("thickness", "12");
    ui.choose("zeroZ", "Bottom");
    ui.answer("Ok");

    drawRectangle(ui);
    ui.press("Ctrl+Z");
    CHECK(ui.doc().elements().isEmpty());
    ui.press("Ctrl+Shift+Z");
    REQUIRE(ui.doc().elements().size() == 1);
    // Kept to show that the file gives back the same shape and machine that were saved.
    const QRectF drawn = ui.doc().elements().first()->geometry()->boundingRect();
    const DocumentValues job = ui.doc().documentValues();

    ui.press("Ctrl+S");
    // Typed without a suffix; the program adds ".vld".
    ui.chooseFile(ui.file("sign"));
    CHECK(ui.doc().fileName() == ui.file("sign.vld"));
    CHECK_FALSE(ui.window().isWindowModified());
    CHECK(VelmoraApp::instance()->recentFiles() == QStringList{ui.file("sign.vld")});

    // A new design takes this width. The 300 seen after reopening can therefore only come from the
    // file, not from a remembered setting.
    VelmoraApp::instance()->setLastWidth(50);
    ui.menu("File", "New");
    CHECK(ui.doc().elements().isEmpty());
    CHECK(ui.doc().width() == 50);

    open(ui, "sign.vld");
    ui.screenshot("reopened");
    REQUIRE(ui.doc().elements().size() == 1);
    CHECK(ui.doc().elements().first()->geometry()->boundingRect() == drawn);
    CHECK(ui.doc().width() == 300);
    // With the zero at the bottom of a 12 mm thick sheet, the stored zero height is -12.
    CHECK(ui.doc().zeroZ() == -12);
    CHECK(ui.doc().machine() == job.machine);
    CHECK_FALSE(ui.doc().needsSave());
}

TEST_CASE("a failed save leaves the design unsaved and the earlier file whole")
{
    WindowDriver ui(programParts());
    saveAs(ui, "sign.vld");
    const QByteArray earlier = contentOf(ui.file("sign.vld"));
    // Without this, a first save that wrote nothing would make the later comparison of the two
    // contents meaningless.
    REQUIRE_FALSE(earlier.isEmpty());
    drawRectangle(ui);

    // doctest runs the whole test case once for each subcase, so both begin with a freshly saved
    // file and one unsaved rectangle.
    SUBCASE("from the menu")
    {
        withFullDisk(100, [&] { ui.menu("File", "Save"); });
    }
    SUBCASE("on the way to a new design")
    {
        // New first offers to save the changed design. When that save fails, New has to be given
        // up, or the rectangle would be lost.
        ui.menu("File", "New");
        withFullDisk(100, [&] { ui.answer("Save"); });
    }
    const QString message = ui.dismissMessage();
    CHECK(message.startsWith("The file could not be saved."));
    // This is the system's own wording for a write beyond the file size limit, passed on to the
    // user.
    CHECK(message.endsWith(": File too large"));
    CHECK(ui.doc().needsSave());
    CHECK(ui.doc().elements().size() == 1);
    CHECK(contentOf(ui.file("sign.vld")) == earlier);
}

TEST_CASE("Cancel during a save keeps the earlier file, and the design that was about to be left")
{
    WindowDriver ui(programParts());
    saveAs(ui, "sign.vld");
    const QByteArray earlier = contentOf(ui.file("sign.vld"));
    drawRectangle(ui);
    const auto slow = addToolpath<SlowToSave>(ui.doc());
    slow->setEnabled(false);

    ui.menu("File", "New");
    {
        // Opens the gate at the end of this block, after Cancel has been answered, and also if a
        // step in between throws. Otherwise the saving thread would wait for ever.
        const QSemaphoreReleaser letsTheWriterGoOn(slow->gate);
        ui.stopAtProgressDialogs();
        ui.answer("Save");
        ui.answer("Cancel");
    }
    // The writer goes on only now, so the outcome of the cancelled save is not settled before the
    // window is idle.
    ui.waitUntil([&] { return ui.window().isIdle(); });

    CHECK(ui.dialog() == nullptr);
    CHECK(ui.doc().needsSave());
    CHECK(ui.doc().elements().size() == 1);
    CHECK(contentOf(ui.file("sign.vld")) == earlier);
    // Hidden files are included, so a temporary file left behind by the cancelled save would show
    // up.
    CHECK(QDir(ui.file("")).entryList(QDir::Files | QDir::Hidden) == QStringList{"sign.vld"});
}

TEST_CASE("the Toolpaths tab saves into the design's own file or into a new one")
{
    WindowDriver ui(programParts());
    saveAs(ui, "sign.vld");
    addToolpath<ContourToolpath>(ui.doc(), {ui.add(RectangleGeometry::create({50, 50}, 40, 30))});
    ui.showTab("Toolpaths");
    const auto saveToolpaths = [&](const QString& choice) {
        ui.waitUntil([&] { return ui.doc().toolpathManager()->isUpToDate(); });
        ui.clickOn("Save Toolpaths");
        ui.clickOn(choice);
        ui.answer("OK");
    };

    saveToolpaths("Save toolpaths in this file");
    // The design already has a file, so no file dialog may appear.
    CHECK(ui.dialog() == nullptr);
    saveToolpaths("Save toolpaths to a new VLD file");
    ui.chooseFile(ui.file("copy"));
    // After saving to a new file, the design goes on under the new name.
    CHECK(ui.doc().fileName() == ui.file("copy.vld"));

    for (const char* name : {"sign.vld", "copy.vld"}) {
        CHECK(contentOf(ui.file(name)).contains("gcode.egc"));
        open(ui, name);
        // Any calculation that follows the opening must be over before the check that merely
        // opening a design does not count as a change.
        ui.waitUntil([&] { return ui.doc().toolpathManager()->isUpToDate(); });
        CHECK(ui.doc().toolpathManager()->toolpathCount() == 1);
        CHECK_FALSE(ui.doc().needsSave());
    }
}

TEST_CASE("a name that gains its suffix replaces a file only with consent")
{
    WindowDriver ui(programParts());
    makeFile(ui.file("sign.vld"), "precious");

    // The name "sign" itself is free; the clash arises only once ".vld" is added, so the question
    // has to consider the completed name.
    saveAs(ui, "sign");
    ui.answer("No");
    CHECK(contentOf(ui.file("sign.vld")) == "precious");
    CHECK_FALSE(ui.doc().hasFileName());

    saveAs(ui, "sign");
    ui.answer("Yes");
    // Design files are SQLite databases, whose first bytes spell the name of the format.
    CHECK(contentOf(ui.file("sign.vld")).startsWith("SQLite"));
}

TEST_CASE("a file that cannot be read is named, and the open design stays")
{
    WindowDriver ui(programParts());
    ui.add(RectangleGeometry::create({50, 50}, 40, 30));
    // Saved first, so the design has a name to keep and no unsaved change for Open to ask about.
    saveAs(ui, "sign.vld");

    for (const QString name : {"broken.vld", "broken.svg"}) {
        makeFile(ui.file(name), "neither a design nor a drawing");
        open(ui, name);
        CHECK(ui.dismissMessage().contains(name));
        CHECK(ui.doc().elements().size() == 1);
        CHECK(ui.doc().fileName() == ui.file("sign.vld"));
    }
}

TEST_CASE("opening a design shows its notes")
{
    WindowDriver ui(programParts());
    ui.doc().setNotes({"Clamp at both ends", true});
    saveAs(ui, "sign.vld");
    open(ui, "sign.vld");
    CHECK(ui.activeCommand() == "Notes");
    ui.answer("OK");
    // Showing and closing the notes must not mark the design as changed.
    CHECK_FALSE(ui.doc().needsSave());
}

TEST_CASE("SVG is opened and pasted, with a warning about its text")
{
    WindowDriver ui(programParts());
    makeFile(ui.file("square.svg"), SquareAndText);
    open(ui, "square.svg");
    CHECK(ui.dismissMessage().contains("embedded text"));
    // Only the rectangle arrives; the text element is what the warning is about.
    CHECK(ui.doc().elements().size() == 1);
    // An imported drawing is not the design's own file, so the design stays without a name.
    CHECK_FALSE(ui.doc().hasFileName());

    // The clipboard holds plain text, which Paste has to recognise as SVG. One undo takes back the
    // whole paste.
    QGuiApplication::clipboard()->setText(SquareAndText);
    ui.menu("Edit", "Paste");
    CHECK(ui.dismissMessage().contains("embedded text"));
    CHECK(ui.doc().elements().size() == 2);
    ui.menu("Edit", "Undo");
    CHECK(ui.doc().elements().size() == 1);
}

TEST_CASE("Export SVG writes the chosen items, and says so when there are none")
{
    WindowDriver ui(programParts());
    ui.menu("File", "Export SVG");
    // Nothing is selected yet. The failure is reported only after a file has been chosen.
    CHECK_FALSE(ui.find("selectedItems")->isEnabled());
    ui.screenshot("export-svg");
    ui.answer("OK");
    ui.chooseFile(ui.file("out"));
    CHECK(ui.dismissMessage() == "Export failed, no vectors to save.");

    ui.add(RectangleGeometry::create({50, 50}, 40, 30));
    ui.select({ui.add(RectangleGeometry::create({90, 90}, 10, 10))});
    ui.menu("File", "Export SVG");
    ui.clickOn("selectedItems");
    ui.answer("OK");
    ui.chooseFile(ui.file("out"));
    // Two rectangles exist but one is selected, hence a single path.
    CHECK(contentOf(ui.file("out.svg")).count("<path") == 1);
}

TEST_CASE("an element that is cut and pasted returns to its toolpath")
{
    WindowDriver ui(programParts());
    const DocElementExPtr rectangle = ui.add(RectangleGeometry::create({50, 50}, 40, 30));
    const QString uuid = addToolpath<ContourToolpath>(ui.doc(), {rectangle})->uuid();
    ui.select({rectangle});

    // Cutting removes the element from the design, so pasting has to restore the link to the
    // toolpath as well as the shape.
    ui.menu("Edit", "Cut");
    ui.menu("Edit", "Paste");

    REQUIRE(ui.doc().elements().size() == 1);
    CHECK(toolpathUuidsOf(&ui.doc(), ui.doc().elements()).first() == QStringList{uuid});
}
