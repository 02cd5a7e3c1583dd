/*
 * Feeds DXF text to the reader and checks the shapes, units, layers and messages that come out.
 * The helpers build the text from words parted by spaces; read() makes a DxfDrawing of it,
 * convertDxf() turns that into a DxfImport, and importDxfAction() puts the import into a document
 * as an undo step. What goes wrong comes back as text: as warnings where shapes are left, and as
 * the error where none are.
 */
#include "Designs.h"
#include "files/DxfImport.h"
#include "files/DxfReader.h"

#include <sstream>

using doctest::Approx;

namespace {

/// Each word of the text becomes a line.
DxfDrawing read(QByteArray words, const char* lineEnd = "\n")
{
    return readDxfText(words.replace(' ', lineEnd).toStdString());
}

QByteArray section(const char* name, const QByteArray& body)
{
    // The body has to be empty or end in a space, or its last word would run into the closing 0.
    // The same goes for block().
    return QByteArray("0 SECTION 2 ") + name + ' ' + body + "0 ENDSEC ";
}

QByteArray block(const QByteArray& name, const QByteArray& body)
{
    // More groups may follow the name: "B 10 nan" gives block B a base point that cannot be read.
    return "0 BLOCK 2 " + name + ' ' + body + "0 ENDBLK ";
}

QByteArray line(const QByteArray& layer = "0")
{
    // Only the x of the end is given. The other coordinates stay at 0, so the line runs from the
    // origin to (100, 0).
    return "0 LINE 8 " + layer + " 11 100 ";
}

// Each row of the file is one outline, written as x y x y. The inner loop ends where the row runs
// out of pairs, and trimming keeps a final line end from adding an empty outline.
std::vector<CPolyline2d> expectedOutlines(const QString& path)
{
    std::vector<CPolyline2d> outlines;
    for (const QByteArray& row : contentOf(path).trimmed().split('\n')) {
        std::vector<Point2d> points;
        std::istringstream numbers(row.toStdString());
        for (Point2d point; numbers >> point.x >> point.y;)
            points.push_back(point);
        outlines.emplace_back(points);
    }
    return outlines;
}

} // namespace

TEST_CASE("drawings made by another program arrive as that program sees them")
{
    for (const QString name : {"curves", "inserts"}) {
        CAPTURE(name);
        const DxfImport import = convertDxf(readDxf(TEST_DATA_DIR "/" + name + ".dxf"));
        CHECK(import.warnings == "");
        REQUIRE(import.layers.size() == 1);
        CHECK(distanceBetween(outlinesOf(import.layers[0].elements),
                              expectedOutlines(TEST_DATA_DIR "/" + name + ".outlines")) < 0.05);
    }
}

TEST_CASE("a circle far from the origin is still round")
{
    // Around 500000, single-precision numbers are about 0.03 apart, while the width may be off by
    // less than 0.0003, so the coordinates need double precision all the way.
    const DxfImport import = convertDxf(read(section("ENTITIES", "0 CIRCLE 10 500000.37 20 0 40 12.3 ")));
    CHECK(import.bounds.Width() == Approx(24.6).epsilon(1e-5));
    CHECK(import.bounds.Height() == Approx(24.6).epsilon(1e-5));
}

TEST_CASE("a side with a barely measurable bulge still runs straight to the next corner")
{
    const CPolyline2d corners{{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}};
    // A bulge of 1e-6 on a side of 100 lifts its middle by just 1e-6 * 100 / 2 = 0.00005, yet as
    // an arc it would have a radius of 25 million.
    for (const QByteArray bulge : {"2e-10", "-1e-9", "1e-8", "1e-7", "-1e-6"}) {
        CAPTURE(bulge.toStdString());
        QByteArray polyline = "0 LWPOLYLINE 70 1 ";
        for (const char* corner : {"10 0 20 0", "10 100 20 0", "10 100 20 50", "10 0 20 50"})
            polyline += corner + (" 42 " + bulge + ' ');
        const ElementList elements = convertDxf(read(section("ENTITIES", polyline))).layers.at(0).elements;
        CHECK(distanceBetween(outlinesOf(elements), {corners}) < 0.001);
        // Four sides and two further nodes.
        CHECK(elements[0]->geometry()->firstPath().size() == 6);
    }
}

TEST_CASE("the header's units give the size, whatever the line ends")
{
    // The line is 100 units long, so the length shows the factor: 25.4 for inches, 304.8 for feet,
    // 1000 for metres. $INSUNITS wins over $MEASUREMENT in either order unless it is 0, and it is
    // ignored under the wrong group code. With neither, a unit is a millimetre.
    const std::pair<const char*, double> cases[] = {
        {"", 100},
        {"9 $INSUNITS 70 0 9 $MEASUREMENT 70 0 ", 2540},
        {"9 $MEASUREMENT 70 1 9 $INSUNITS 70 2 ", 30480},
        {"9 $INSUNITS 70 6 9 $MEASUREMENT 70 0 ", 100000},
        {"9 $INSUNITS 71 1 ", 100},
        {"9 $INSUNITS 70 9 ", 2.54},
        {"9 $INSUNITS 70 13 ", 0.1},
    };
    CADDoc doc;
    for (const auto& [header, length] : cases) {
        for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
            const DxfDrawing drawing = read(section("HEADER", header) + section("ENTITIES", line()), lineEnd);
            doc.pushUndo(importDxfAction(&doc, convertDxf(drawing)));
            // An import selects what it adds, so earlier imports into the same document do not
            // widen this box.
            CHECK(doc.selectionBoundingRect().width() == Approx(length));
        }
    }
}

TEST_CASE("what cannot be read faithfully is reported")
{
    struct Case {
        QByteArray entities;
        const char* message;
        std::size_t nodes;
    };
    const QByteArray controlPoints = "10 0 20 0 10 1 20 1 10 2 20 0 ";
    // The number of nodes tells whether the entity is still drawn after its message. Block names
    // are matched by case, so b does not find B. A spline of degree 5 needs six control points and
    // has three here, so its control polygon stands in for it.
    for (const auto& [entities, message, nodes] : {
             Case{"0 TEXT 0 POINT ", "Skipping unsupported DXF entity: TEXT", 0},
             Case{line("A") + "220 1 230 0 ", "Entity on layer 'A' has non-standard OCS extrusion direction", 1},
             Case{"0 INSERT ", "INSERT with empty block name", 0},
             Case{"0 INSERT 2 b ", "INSERT references missing block: b", 0},
             Case{"0 INSERT 2 B 70 3 ", "INSERT array", 1},
             Case{"0 SPLINE 11 0 21 0 11 1 21 1 ", "only fit points", 0},
             Case{"0 SPLINE 71 5 " + controlPoints, "control polygon", 1},
             Case{"0 SPLINE 71 2 40 0 40 0 40 0 40 1 40 1 40 1 41 1 41 2 41 1 " + controlPoints, "weights", 1},
             Case{line() + "x y " + line(), "Invalid group code on line 29", 1},
         }) {
        const DxfDrawing drawing = read(section("BLOCKS", block("B", line())) + section("ENTITIES", entities));
        CAPTURE(drawing.messages);
        CHECK(drawing.messages.size() == 1);
        CHECK(drawing.messages.value(0).contains(message));
        CHECK(drawing.root.children.size() == nodes);
    }

    CHECK(convertDxf(readDxf("no/such.dxf")).error == "Could not open file: no/such.dxf");
    CHECK(convertDxf(readDxfText("AutoCAD Binary DXF\r\n\x1a....")).error == "Binary DXF files are not supported");
    // Reading ends at EOF, so the section after it does not count.
    CHECK(convertDxf(read("0 EOF " + section("ENTITIES", line()))).error == "No geometry found in file.");
    CHECK(convertDxf(read(section("ENTITIES", line() + "0 LINE 11 1e30 "))).warnings.contains("out of range"));
}

TEST_CASE("a shape with a number that cannot be read is skipped and counted, never drawn with a default")
{
    struct Case {
        QByteArray drawing;
        // Counts shapes as often as they would be drawn: a block of two lines inserted with a bad
        // scale counts 2, and so does a block with one bad line that is inserted twice.
        int skipped;
    };
    const QByteArray twoLines = block("TWO", line() + line());
    const QByteArray square = "0 LWPOLYLINE 70 1 10 0 20 0 10 5 20 0 10 5 20 5 10 0 20 5 ";
    const QByteArray vertex = "0 VERTEX 10 5 20 5 ";
    for (const auto& [drawing, skipped] : {
             Case{section("ENTITIES", "0 LINE 11 nan 21 1 "), 1},
             Case{section("ENTITIES", "0 LINE 11 -inf 21 1 "), 1},
             Case{section("ENTITIES", "0 LINE 11 1 21 1e308 "), 1},
             Case{section("ENTITIES", "0 LINE 11 1 21 one "), 1},
             Case{section("ENTITIES", "0 LINE 11  21 1 "), 1},
             Case{section("ENTITIES", "0 CIRCLE 10 50 20 50 40 nan "), 1},
             Case{section("ENTITIES", "0 ARC 40 5 50 0 51 inf "), 1},
             Case{section("ENTITIES", "0 ELLIPSE 11 5 21 0 40 nan "), 1},
             Case{section("ENTITIES", QByteArray(square).replace("10 5 20 5", "10 5 20 nan")), 1},
             Case{section("ENTITIES", square + "42 inf "), 1},
             Case{section("ENTITIES", "0 LWPOLYLINE 70 x 10 0 20 0 10 5 20 0 "), 1},
             Case{section("ENTITIES", "0 POLYLINE 0 VERTEX 10 0 20 nan " + vertex + "0 SEQEND "), 1},
             Case{section("ENTITIES", "0 SPLINE 10 0 20 0 10 1 20 1 10 2 20 0 10 3 20 1 40 nan "), 1},
             Case{section("ENTITIES", "0 SPLINE 71 three 10 0 20 0 10 1 20 1 "), 1},
             Case{section("ENTITIES", line() + "230 nan "), 1},
             Case{section("BLOCKS", twoLines) + section("ENTITIES", "0 INSERT 2 TWO 41 nan "), 2},
             Case{section("BLOCKS", twoLines) + section("ENTITIES", "0 INSERT 2 TWO 10 1e39 "), 2},
             Case{section("BLOCKS", block("B 10 nan", line())) + section("ENTITIES", "0 INSERT 2 B "), 1},
             Case{section("BLOCKS", block("B", "0 LINE 10 nan ") + block("C", "0 INSERT 2 B 0 INSERT 2 B ")) +
                      section("ENTITIES", "0 INSERT 2 C "),
                  2},
             // Only the numbers that a shape is made from count; a number may be followed by other text.
             Case{section("ENTITIES", "0 LINE 30 nan 11 1 21 1 "), 0},
             Case{section("ENTITIES", "0 LINE 8 nan 11 1.5mm 21 1 "), 0},
         }) {
        CAPTURE(drawing.toStdString());
        // A good line follows each drawing. It has to arrive exactly, which shows that a bad
        // number spoils just its own shape.
        const QByteArray target = section("ENTITIES", "0 LINE 10 10 20 10 11 20 21 20 ");
        const DxfImport import = convertDxf(read(drawing + target));
        ElementList elements;
        for (const ImportLayer& layer : import.layers)
            elements += layer.elements;
        CHECK(elements.size() == (skipped > 0 ? 1 : 2));
        if (!elements.isEmpty())
            CHECK(distanceBetween(outlinesOf({elements.back()}), {{{10, 10}, {20, 20}}}) < 1e-9);
        if (skipped > 0)
            CHECK(import.warnings ==
                  QString("Shapes skipped because their coordinates are out of range: %1").arg(skipped));
        else
            CHECK(import.warnings == "");
    }

    // With no shape left, the count moves from the warnings to the error. The nan and the 1e30 are
    // counted together.
    const DxfImport nothing = convertDxf(read(section("ENTITIES", "0 LINE 11 nan 0 LINE 11 1e30 ")));
    CHECK(nothing.error == "Shapes skipped because their coordinates are out of range: 2");
}

TEST_CASE("a file that breaks off inside a section leaves out the shape it breaks off in, and says so")
{
    struct Case {
        QByteArray rest;
        const char* warning;
    };
    // This one applies when a shape has begun and nothing after it shows that it has ended. Even a
    // value that looks whole, such as -176.095, may have lost its last digits.
    const char* shapeLeftOut = "The file breaks off before its end; the shape it breaks off in was left out";
    const char* partMissing = "The file breaks off before its end; part of the drawing may be missing";
    for (const auto& [rest, warning] : {
             Case{"0 SECTION 2 ENTITIES 0 LINE 8 0 10 471.4 20 -176.095", shapeLeftOut},
             Case{"0 SECTION 2 ENTITIES 0 LINE 8 ", shapeLeftOut},
             Case{"0 SECTION 2 ENTITIES 0 CIRCLE 10 5 20 5 40 ", shapeLeftOut},
             Case{"0 SECTION 2 ENTITIES 0 POLYLINE 0 VERTEX 10 0 20 0 0 VERTEX 10 5 20 5 0 VERTEX 10 5", shapeLeftOut},
             Case{"0 SECTION 2 ENTITIES 0 POLYLINE 70 1", shapeLeftOut},
             Case{"0 SECTION 2 BLOCKS 0 BLOCK 2 C 0 LINE 11 5", shapeLeftOut},
             Case{"0 SECTION 2 BLOCKS " + block("C", line()), partMissing},
             Case{"0 SECTION 2 HEADER 9 $INSUNITS 70 ", partMissing},
             Case{"0 SECTION 2 ENTITIES ", partMissing},
             Case{"0 SECTION ", partMissing},
             // Many writers leave out the EOF after the last section.
             Case{"", ""},
             Case{section("ENTITIES", ""), ""},
             // A section without its end runs to the end of the file, and so does a block without its ENDBLK.
             Case{"0 SECTION 2 ENTITIES 0 EOF ", ""},
             Case{"0 SECTION 2 BLOCKS 0 BLOCK 2 C " + line() + "0 ENDSEC 0 EOF ", ""},
         }) {
        CAPTURE(rest.toStdString());
        // The complete section before `rest` gives a line that must survive whatever breaks off
        // after it.
        const DxfImport import = convertDxf(read(section("ENTITIES", "0 LINE 10 10 20 10 11 20 21 20 ") + rest));
        ElementList elements;
        for (const ImportLayer& layer : import.layers)
            elements += layer.elements;
        CHECK(distanceBetween(outlinesOf(elements), {{{10, 10}, {20, 20}}}) < 1e-9);
        CHECK(import.warnings == warning);
    }

    // The cut line is the only shape that would be drawn, as block B is not inserted, so the same
    // text becomes the error.
    const QByteArray cutLine = section("BLOCKS", block("B", line())) + "0 SECTION 2 ENTITIES 0 LINE 10 1 20 1 11";
    CHECK(convertDxf(read(cutLine)).error ==
          "The file breaks off before its end; the shape it breaks off in was left out");
}

TEST_CASE("a byte-order mark before the first group code is passed over")
{
    // The mark stands directly before the first 0, which would not read as a number together with
    // it.
    const DxfImport import = convertDxf(read("\xEF\xBB\xBF" + section("ENTITIES", line()) + "0 EOF"));
    CHECK(import.warnings == "");
    CHECK(import.layers.size() == 1);
}

TEST_CASE("an import that a limit on inserts leaves empty names that limit")
{
    // Block 0 holds a line and each later block inserts the one before, so the line lies `length`
    // blocks below the one that ENTITIES inserts.
    const auto chain = [](int length) {
        QByteArray blocks = block("0", line());
        for (int level = 1; level <= length; ++level)
            blocks += block(QByteArray::number(level), "0 INSERT 2 " + QByteArray::number(level - 1) + ' ');
        return section("BLOCKS", blocks) + section("ENTITIES", "0 INSERT 2 " + QByteArray::number(length) + ' ');
    };
    QByteArray bomb = block("0", line());
    for (int level = 1; level <= 6; ++level)
        bomb += block(QByteArray::number(level), ("0 INSERT 2 " + QByteArray::number(level - 1) + ' ').repeated(50));
    // Six levels of 50 inserts come to 50 to the power of 6, over 15 billion lines. The TEXT adds
    // a message of its own, and the error must still name the limit.
    bomb = section("BLOCKS", bomb) + section("ENTITIES", "0 TEXT 0 INSERT 2 6 ");

    CHECK(convertDxf(read(chain(63))).error == "");
    // Block 64 is named however long the chain is, so depth is counted from the innermost block
    // upwards, not from the insert in ENTITIES.
    CHECK(convertDxf(read(chain(64))).error == "Skipping INSERT of a block that is nested too deeply: 64");
    CHECK(convertDxf(read(chain(65))).error == "Skipping INSERT of a block that is nested too deeply: 64");
    CHECK(convertDxf(read(chain(70))).error == "Skipping INSERT of a block that is nested too deeply: 64");
    const DxfImport tooLarge = convertDxf(read(bomb));
    CHECK(tooLarge.error.startsWith("Skipping INSERT because the drawing would grow too large: "));

    // Where something is left, the limit is among the warnings.
    const DxfImport partial = convertDxf(read(chain(65) + section("ENTITIES", line())));
    CHECK(partial.error == "");
    CHECK(partial.warnings == "Skipping INSERT of a block that is nested too deeply: 64");
}

TEST_CASE("blocks can neither multiply nor nest without bound")
{
    // No ENTITIES section follows, so both limits must act while the blocks are read. With 50
    // copies the size limit comes first; with one copy the drawing stays small and the depth stops
    // it.
    for (const auto& [copies, message] : {std::pair(50, "too large"), std::pair(1, "nested too deeply")}) {
        QByteArray blocks = block("0", line());
        for (int level = 1; level < 100; ++level)
            blocks += block(QByteArray::number(level),
                            ("0 INSERT 2 " + QByteArray::number(level - 1) + ' ').repeated(copies));
        CHECK(read(section("BLOCKS", blocks)).messages.value(0).contains(message));
    }
}

TEST_CASE("an import brings layers and groups in one undo step, as the options say")
{
    // OUTER gives two lines on Cut, one of them through INNER, and MIXED gives two on different
    // layers. That makes four open vectors, and MIXED loses its group.
    const QByteArray blocks = block("INNER", line("Cut")) + block("OUTER", "0 INSERT 2 INNER " + line("Cut")) +
                              block("MIXED", line("DEFAULT") + line(""));
    const DxfImport import =
        convertDxf(read(section("BLOCKS", blocks) + section("ENTITIES", "0 INSERT 2 OUTER 0 INSERT 2 MIXED ")));
    CHECK(import.warnings == "Groups spanning multiple layers were removed.");
    CHECK(import.openVectorCount == 4);
    CHECK(import.fileHasGroups);

    CADDoc doc;
    SUBCASE("by default")
    {
        doc.pushUndo(importDxfAction(&doc, import));
        const ElementList elements = doc.selectedElements();
        REQUIRE(elements.size() == 4);
        // Cut is the one layer that is added; the lines of MIXED go to the layer that was there.
        CHECK(doc.layers().size() == 2);
        CHECK(elements[0]->layer().name == "Cut");
        CHECK(elements[0]->groups().size() == 2);
        CHECK(sameTopGroup(elements[0], elements[1]));
        CHECK_FALSE(isGrouped(elements[2]));
    }
    SUBCASE("flat, on the current layer, in centimetres")
    {
        // The scale of 10 turns the line of 100 into 1000.
        doc.pushUndo(importDxfAction(&doc, import, {false, DxfImportOptions::LayerMode::CurrentLayer, 10.0}));
        CHECK(doc.layers().size() == 1);
        CHECK_FALSE(isGrouped(doc.elements()[0]));
        CHECK(doc.selectionBoundingRect().width() == Approx(1000));
    }
    // doctest runs the case anew for each SUBCASE, so this single undo follows either import and
    // must take back a new layer along with the elements.
    doc.undo();
    CHECK(doc.elements().isEmpty());
    CHECK(doc.layers().size() == 1);
}
