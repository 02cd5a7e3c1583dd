/*
 * Feeds small DXF, SVG and design files to the import commands and checks the options dialog, the
 * messages and what ends up in the document. DXF input is assembled by makeDxf() from short
 * strings, and a DXF import stops at its options until the test answers them. An SVG goes straight
 * into the document, with a message if something is amiss. The last test covers the dialog with
 * the sample tiles.
 */
#include "app/VelmoraApp.h"
#include "commands/file/FileImageList.h"
#include "files/NativeSave.h"
#include "files/Sqlite.h"
#include "files/SvgFault.h"
#include "support/model/TextFiles.h"
#include "support/ui/WindowDriver.h"

#include <QPlainTextEdit>

using doctest::Approx;

namespace {

/// Codes and values are given with blanks between them.
QString makeDxf(const WindowDriver& ui, int units, const QByteArray& entities, const QByteArray& blocks = {})
{
    // The arguments are joined without a separator, so entities and blocks must end in a blank.
    // Otherwise a final "100" and the next "0" would run together as "1000".
    QByteArray text = "0 SECTION 2 HEADER 9 $INSUNITS 70 " + QByteArray::number(units) + " 0 ENDSEC " +
                      "0 SECTION 2 BLOCKS " + blocks + "0 ENDSEC 0 SECTION 2 ENTITIES " + entities + "0 ENDSEC 0 EOF ";
    // Turns each blank into a line break, as DXF puts every code and every value on its own line.
    // No value can therefore contain a blank.
    return makeFile(ui.file("drawing.DXF"), text.replace(' ', '\n'));
}

// Values of the DXF header variable $INSUNITS.
constexpr int Unitless = 0;
constexpr int Inches = 1;
constexpr int Millimetres = 4;

// Code 90 announces four corners, and 70 with the value 1 marks the polyline as closed.
const QByteArray Rectangle200By100 = "0 LWPOLYLINE 8 Cut 90 4 70 1 10 0 20 0 10 200 20 0 10 200 20 100 10 0 20 100 ";
// The lines run from (0,0) to (40,0), on to (0,30) and back. Their ends meet, but until they are
// joined they are three open vectors.
const QByteArray TriangleOfLines = "0 LINE 8 Cut 10 0 20 0 11 40 21 0 0 LINE 8 Cut 10 40 20 0 11 0 21 30 "
                                   "0 LINE 8 Cut 10 0 20 30 11 0 21 0 ";

double widthOfOnlyElement(const WindowDriver& ui)
{
    REQUIRE(ui.doc().elements().size() == 1);
    return ui.doc().elements().first()->geometry()->boundingRect().width();
}

} // namespace

TEST_CASE("a DXF arrives at its true size, with its layer, as one undo step")
{
    struct Case {
        int code;
        QString name;
        double millimetres;
    };
    WindowDriver ui;
    // The width of 200 units must arrive as 5080 mm for inches and as 0.2 mm for microns. Each
    // turn undoes its import, so the next one starts with an empty document.
    for (const Case& unit :
         {Case{Inches, "Inch", 25.4}, {Millimetres, "MM", 1}, {9, "Mils", 0.0254}, {13, "Microns", 0.001}}) {
        CAPTURE(unit.name);
        const QString path = makeDxf(ui, unit.code, Rectangle200By100);
        ui.run("Import2d", {path});
        CHECK(ui.text("detectedUnits") == "Auto-detected Units: " + unit.name);
        CHECK(ui.text("units") == unit.name);
        ui.answer("OK");

        CHECK(widthOfOnlyElement(ui) == Approx(200 * unit.millimetres));
        // The layer that was there before, and "Cut" from the file. The single undo below has to
        // remove the new layer together with the element.
        CHECK(ui.doc().layers().size() == 2);
        CHECK(VelmoraApp::instance()->lastImportFolder() == path);
        ui.press("Ctrl+Z");
        CHECK(ui.doc().elements().isEmpty());
        CHECK(ui.doc().layers().size() == 1);
        CHECK_FALSE(ui.doc().canUndo());
    }
}

TEST_CASE("the DXF options choose the units and the layer, and opening a DXF leaves nothing to undo")
{
    WindowDriver ui;
    ui.doc().setDisplayMM(false);
    ui.run("ImportDXF");
    ui.chooseFile(makeDxf(ui, Unitless, Rectangle200By100));

    CHECK(ui.text("detectedUnits") == "The file did not define units");
    // Without units in the file the numbers are taken as millimetres, and shown here in inches:
    // 200 / 25.4 = 7.874. Choosing CM makes everything ten times as large.
    CHECK(ui.text("bounds") == "Approx bounds: 7.874 x 3.937 in");
    CHECK(ui.shows("noGroups"));
    CHECK_FALSE(ui.shows("tryJoin"));
    ui.choose("units", "CM");
    CHECK(ui.text("bounds") == "Approx bounds: 78.740 x 39.370 in");
    ui.choose("layerMode", "Insert file on current layer");
    ui.answer("OK");

    CHECK(widthOfOnlyElement(ui) == Approx(2000));
    // On the current layer the file's own layer "Cut" is not created.
    CHECK(ui.doc().layers().size() == 1);
    CHECK_FALSE(ui.doc().canUndo());
}

TEST_CASE("the DXF options tell of groups, warnings and open vectors, and offer to join those")
{
    WindowDriver ui;
    // The triangle reaches the drawing through a block that INSERT places at (5,5), which makes it
    // a group. The TEXT entity is there to cause the warning.
    ui.run("InsertDXF", {makeDxf(ui, Millimetres, "0 INSERT 8 Cut 2 Part 10 5 20 5 0 TEXT ",
                                 "0 BLOCK 2 Part 10 0 20 0 " + TriangleOfLines + "0 ENDBLK ")});
    ui.screenshot("dxf-options");
    CHECK(ui.text("openCount") == "File contained 3 open vectors");
    CHECK(ui.find<QPlainTextEdit>("warnings")->toPlainText() == "Skipping unsupported DXF entity: TEXT");

    // doctest runs the test from its top for each subcase, so each one gets a fresh window with
    // the options dialog still open.
    SUBCASE("joined")
    {
        ui.answer("OK");
        // With "tryJoin" left on, OK leads into the Join command. The test answers that with No,
        // and the document still ends up with one closed vector.
        REQUIRE(ui.activeCommand() == "Join");
        ui.answer("No");
        REQUIRE(ui.doc().elements().size() == 1);
        CHECK_FALSE(ui.doc().elements().first()->geometry()->isOpen());
    }
    SUBCASE("left open and ungrouped")
    {
        ui.setChecked("tryJoin", false);
        ui.setChecked("preserveGroups", false);
        ui.answer("OK");
        REQUIRE(ui.doc().elements().size() == 3);
        CHECK(ui.doc().elements().first()->groups().isEmpty());
    }
    SUBCASE("cancelled")
    {
        ui.answer("Cancel");
        CHECK(ui.doc().elements().isEmpty());
    }
}

TEST_CASE("a file that cannot be imported gets a message and changes nothing")
{
    WindowDriver ui;
    // The same content serves for all formats, because the ending of the name decides how a file
    // is read and thus which message appears.
    const auto broken = [&](const QString& name) { return makeFile(ui.file(name), "0\nrubbish"); };
    const std::pair<QString, QString> cases[] = {
        {broken("a.dxf"), "No geometry found in file."},
        {ui.file("absent.dxf"), "File does not exist."},
        {broken("a.svg"), "Could not import file: " + ui.file("a.svg") +
                              "\n\nInvalid XML on line 1, column 1 (Start tag expected); part of the drawing may be "
                              "missing"},
        {makeFile(ui.file("cut.svg"), "<svg><path d='M0 0 L1"),
         "Could not import file: " + ui.file("cut.svg") + "\n\n" + SvgBreaksOff},
        {broken("a.vld"), "Could not import file: " + ui.file("a.vld") + "\n\nThe file is not a Velmora design."},
        {broken("a.svg.bak"), "Could not import file: " + ui.file("a.svg.bak")},
    };
    for (const auto& [path, message] : cases) {
        ui.run("Import2d", {path});
        CHECK(ui.dismissMessage() == message);
    }
    const QString oversized = ui.file("oversized.vld");
    // Starts from a valid design and adds one layer row of 1,200,000 bytes, so that the size is
    // the reason for the refusal.
    REQUIRE(DocWriters::saveAsV2({}, &ui.doc(), oversized).saved());
    db::Sqlite::open(oversized.toStdString(), db::Sqlite::Access::ReadWriteCreate)
        ->exec("INSERT INTO items (uuid, name, type, version, sz, data) "
               "VALUES ('big', 'Big', 'layer', 'J1', 1200000, randomblob(1200000));");
    ui.run("Import2d", {oversized});
    CHECK(ui.dismissMessage() == "Could not import file: " + oversized +
                                     "\n\nThe file cannot be opened: a layer in it would take more than 1 MB, far "
                                     "more than any design holds. The file is damaged, or was made to do harm.");
    ui.run("VectorCheck", {ui.file("absent.dxf")});
    CHECK(ui.dismissMessage().startsWith("Could not open file: "));
    ui.menu("File", "Import");
    // Cancelling the file dialog leaves the command without a name, which it reports as well.
    ui.answer("Cancel");
    CHECK(ui.dismissMessage() == "No filename given.");

    // Checked once at the end, so this covers all the failed imports above.
    CHECK(ui.doc().elements().isEmpty());
    CHECK_FALSE(ui.doc().canUndo());
}

TEST_CASE("an imported SVG is warned about only when it breaks off or has open vectors")
{
    WindowDriver ui;
    ui.run("Import2d", {makeFile(ui.file("closed.svg"), rectangleSvg(30))});
    CHECK(ui.dialog() == nullptr);
    CHECK(widthOfOnlyElement(ui) == Approx(30).epsilon(1e-4));

    // The path lacks the closing "Z", so its end at (30,0) is not connected to its start.
    ui.run("Import2d", {makeFile(ui.file("open.svg"), "<svg width='50' height='50'><path d='M0 0L9 9L30 0'/></svg>")});
    CHECK(ui.dismissMessage().startsWith("The imported file contains open vectors"));

    // The text ends inside the second rectangle. The first one is complete and is kept, so the
    // message lacks the "Could not import file" that a file without any usable shape gets.
    ui.run("Import2d", {makeFile(ui.file("cut.svg"), "<svg><rect width='10' height='10'/><rect width='9")});
    CHECK(ui.dismissMessage() == SvgBreaksOff);
    // One element from each of the three files.
    CHECK(ui.doc().elements().size() == 3);
}

TEST_CASE("the vector check closes loose lines, ignores the file's units and warns of what stays open")
{
    WindowDriver ui;
    ui.run("VectorCheck", {makeDxf(ui, Inches, TriangleOfLines)});
    CHECK(ui.dialog() == nullptr);
    // The file declares inches, yet 40 units stay 40 mm instead of becoming 1016.
    CHECK(widthOfOnlyElement(ui) == Approx(40));

    // A quarter circle of radius 10. Its ends lie apart and no other vector links them, so it
    // stays open.
    ui.run("VectorCheck", {makeDxf(ui, Inches, "0 ARC 10 0 20 0 40 10 50 0 51 90 ")});
    CHECK(ui.dismissMessage().startsWith("The imported file contains open vectors"));
}

TEST_CASE("the sample tiles flow with the dialog's width and report their index")
{
    WindowDriver ui;
    ui.run("OpenSamples");
    auto* list = ui.find<FileImageList>("fileList");
    const QList<FileImageItem*> tiles = list->findChildren<FileImageItem*>();
    REQUIRE(tiles.size() == 5);
    // At its first width the dialog has room for one column. After the resize the third tile
    // shares the first row and the fourth wraps, which makes three columns.
    CHECK(tiles[1]->y() > tiles[0]->y());

    ui.dialog()->resize(920, 620);
    // The tiles may move some time after the resize, so the test waits for the new positions.
    ui.waitUntil([&] { return tiles[2]->y() == tiles[0]->y(); });
    ui.screenshot("samples");
    CHECK(tiles[3]->y() > tiles[0]->y());

    int selected = -1;
    QObject::connect(list, &FileImageList::selected, [&](int index) { selected = index; });
    ui.clickOn(tiles[2], {20, 20});
    CHECK(selected == 2);
    ui.press("Esc");
    CHECK(ui.activeCommand().isEmpty());
}
