/*
 * Runs drawings through import, export and rasterizing, and compares sizes, outlines, styles and
 * warnings with worked-out values. Most import tests build a small SVG text, insert it into a
 * fresh document and measure the selection, since an insert leaves what it brought in selected. A
 * fixed square usually stands beside the tested markup, so a shape that is wrongly shown, hidden
 * or moved changes the common bounding box. Other tests look one level lower, at the parsed shapes
 * or at the text the tag scanner hands on, or go through files on disk.
 */
#include "Designs.h"
#include "elements/CircleGeometry.h"
#include "elements/NewElements.h"
#include "elements/PathGeometry.h"
#include "files/DocLoaders.h"
#include "files/ParsedSvg.h"
#include "files/SvgExport.h"
#include "files/SvgFault.h"
#include "files/SvgImport.h"
#include "files/SvgRasterizer.h"
#include "files/SvgTags.h"
#include "files/VisibleSvg.h"
#include "support/FullDisk.h"

#include <QPainterPath>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>
#include <span>

using DocLoaders::FollowUp;
using doctest::Approx;
using DocWriters::SvgSelection;

namespace {

/// A page whose units are millimetres.
QString page(const QString& body)
{
    // 100 mm over 100 units makes a unit one millimetre, so coordinates in a body can be compared
    // with document sizes directly.
    return "<svg width='100mm' height='100mm' viewBox='0 0 100 100'>" + body + "</svg>";
}

/// The size of what a page holding a 10 mm square, at the origin unless told otherwise, and `body` imports as.
QSizeF importedSize(const QString& body, const QString& square = "<rect width='10' height='10'/>")
{
    CADDoc doc;
    // The load has to succeed before the selection is measured; the square sees to that even when
    // the body itself draws nothing.
    REQUIRE(DocLoaders::insertSvgString(&doc, page(square + body)));
    return doc.selectionBoundingRect().size();
}

/// Each body, beside the square, imports as the size it is paired with.
template <typename Body>
void checkImportedSizes(std::span<const std::pair<Body, QSizeF>> cases,
                        const QString& square = "<rect width='10' height='10'/>")
{
    for (const auto& [body, size] : cases) {
        // The end tells the cases apart: groups that carry nothing and attributes that nothing reads come first.
        CAPTURE(QString(body).remove("<g>").remove("</g>").right(200).toStdString());
        const QSizeF actual = importedSize(body, square);
        CHECK(actual.width() == Approx(size.width()));
        CHECK(actual.height() == Approx(size.height()));
    }
}

/// `body` within `depth` groups that carry nothing.
QString withinGroups(int depth, const QString& body)
{
    return QString("<g>").repeated(depth) + body + QString("</g>").repeated(depth);
}

/// Attributes that nothing reads, lines apart.
QString unreadAttributes(int count)
{
    QString attributes;
    for (int i = 0; i < count; ++i)
        attributes += QString(i % 50 == 49 ? "\n" : " ") + QString("data-a%1='%1'").arg(i);
    // White space at both ends lets the result stand between a tag's name and a real attribute.
    // The numbered names keep the attributes distinct, as XML refuses a tag that has the same one
    // twice.
    return attributes + ' ';
}

} // namespace

TEST_CASE_FIXTURE(SavedDesign, "an exported design opens with the same shapes and sizes")
{
    const QString svg = folder.filePath("design.SVG");
    REQUIRE(DocWriters::writeSvgFile(&doc, svg, SvgSelection::AllElements).written());
    // The y axis of the document points up, so the rectangle's top(), its smallest y, is the lower
    // edge of the design. The import puts the lowest point on y = 0, and this offset is what takes
    // the shapes back to where they were.
    const double bottom = elementsBoundingRect(doc.elements()).top();
    // The list has to be taken before openFile, which replaces the elements of the document.
    const ElementList original = doc.elements();

    REQUIRE(DocLoaders::openFile(&doc, svg));
    // An opened drawing counts as a new document: it has no file name to save over, no unsaved
    // change and no undo step back to the former design.
    CHECK_FALSE((doc.hasFileName() || doc.needsSave() || doc.canUndo()));
    for (const DocElementExPtr& element : doc.elements())
        element->setGeometry(element->geometry()->translated({0, bottom}));
    CHECK(distanceBetween(outlinesOf(doc.elements()), outlinesOf(original)) < 0.01);
}

TEST_CASE_FIXTURE(SavedDesign, "an export writes the chosen elements, and replaces a file only by a whole one")
{
    int count = 0;
    DocWriters::svgText(&doc, SvgSelection::VisibleLayers, &count);
    CHECK(count == 5);

    // `path` is the file of the saved design. Both failing exports aim at it, one with nothing
    // selected and one running out of room, and its content must outlast both.
    const QByteArray before = contentOf(path);
    const auto none = DocWriters::writeSvgFile(&doc, path, SvgSelection::SelectedElements);
    CHECK_FALSE(none.written());
    CHECK(none.count == 0);
    const auto full =
        withFullDisk(200, [&] { return DocWriters::writeSvgFile(&doc, path, SvgSelection::AllElements); });
    // The elements are counted although the writing fails, so the count alone does not tell that a
    // file was written; written() and the error do.
    CHECK(full.count == 6);
    CHECK(full.error == "The file could not be saved: File too large");
    CHECK(contentOf(path) == before);
}

TEST_CASE_FIXTURE(SavedDesign, "an export refuses an element beyond the coordinate range, and says which")
{
    const QString svg = folder.filePath("far.svg");
    // Besides infinity and NaN, which compare unlike ordinary numbers, the values include one just
    // under the limit of a signed 64-bit integer, about 9.22e18, and a negative one of far smaller
    // size.
    for (const double far : {std::numeric_limits<double>::infinity(), std::nan(""), 9.2e18, -1.1e9}) {
        CAPTURE(far);
        const ElementList added = makeElements({PathGeometry::fromPoints({{0, 0}, {far, 10}})});
        doc.addElements(added);
        const auto result = DocWriters::writeSvgFile(&doc, svg, SvgSelection::AllElements);
        CHECK(result.error.contains(added.first()->id()));
        CHECK_FALSE(QFile::exists(svg));
        // Each far element is taken out again, so every round meets one offender, and the export
        // after the loop shows that the rest of the design was fit to be written.
        doc.removeElements(added);
    }
    CHECK(DocWriters::writeSvgFile(&doc, svg, SvgSelection::AllElements).written());
}

TEST_CASE("a design left of and below the origin is exported on a valid page, and returns unmirrored")
{
    CADDoc doc;
    doc.addElements(makeElements({PathGeometry::fromPoints({{-50, -50}, {-20, -40}})}));
    const QString svg = DocWriters::svgText(&doc, SvgSelection::AllElements);
    // The design reaches no further right or up than (-20, -40). A page measured from the origin
    // would get negative sides, which SVG does not allow, so they are written as 0.
    CHECK(svg.contains("width=\"0px\" height=\"0px\""));

    REQUIRE(DocLoaders::insertSvgString(&doc, svg));
    // The document now holds the original too, and the selection picks out the inserted copy. From
    // (-50, -50) to (-20, -40) is a step of (30, 10); a mirrored copy would step (30, -10), a
    // distance of 20 from that.
    const QPolygonF ends = doc.selectedElements().first()->geometry()->endPoints();
    CHECK(QLineF(ends.last() - ends.first(), {30, 10}).length() < 1e-3);
}

TEST_CASE("a page of other proportions than its view box distorts a drawing only when it says so")
{
    // The circle is 10 units across. A width of 200 mm over 100 units gives 2 mm a unit, hence 20;
    // a height of 200 mm over 50 units gives 4 mm, hence 40. With both, the smaller scale holds
    // for both directions, unless the aspect ratio is given up. The stroke-width must not pass for
    // the page's width.
    const std::pair<QString, QSizeF> cases[] = {
        {"width='200mm' height='200mm'", {20, 20}},
        {"width='200mm' stroke-width='1'", {20, 20}},
        {"height='200mm' stroke-width='1'", {40, 40}},
        {"width='200mm' height='200mm' preserveAspectRatio='none'", {20, 40}},
        // A size that is negative or cannot be read is none.
        {"width='200mm' height='-5'", {20, 20}},
        {"width='-5mm' height='200mm'", {40, 40}},
        {"width='200mm' height='12abc'", {20, 20}},
        {"width='1e999' height='200mm'", {40, 40}},
        // So is a percentage, of a page that nothing sizes, and zero.
        {"width='200mm' height='50%'", {20, 20}},
        {"width='0' height='200mm'", {40, 40}},
    };
    for (const auto& [size, expected] : cases) {
        INFO(size);
        CADDoc doc;
        // The circle's centre is the corner of the view box, so three quarters of it lie outside.
        // The expected sizes count the whole circle: an import does not clip at the page.
        REQUIRE(DocLoaders::insertSvgString(&doc, "<svg viewBox='0 0 100 50' " + size + "><circle r='5'/></svg>"));
        CHECK(doc.selectionBoundingRect().width() == Approx(expected.width()));
        CHECK(doc.selectionBoundingRect().height() == Approx(expected.height()));
    }
}

TEST_CASE("a page without a view box takes a size that is negative or cannot be read for none")
{
    // The text starts with the bracket that closes the root tag, so the roots below are left open.
    const QString square = "><rect x='10' y='10' width='50' height='50'/></svg>";
    // In pixels, at 96 to the inch.
    const double side = 50 * 25.4 / 96;
    // The last root has an é before it, one character but two bytes in UTF-8. A position counted
    // in bytes and used on characters, or the other way round, would miss the attribute.
    for (const QString& root : {
             QString("<svg width='100' height='-5'"),
             QString("<svg width='-100' height='x5'"),
             // Only the root's own size, wherever the text shows another.
             QString::fromUtf8("<!-- é <svg height='-5'> --><svg data-size=\" height='-5'\" height='-5.0'"),
         }) {
        CAPTURE(root);
        CADDoc doc;
        REQUIRE(DocLoaders::insertSvgString(&doc, root + square));
        CHECK(doc.selectionBoundingRect().width() == Approx(side));
        CHECK(doc.selectionBoundingRect().height() == Approx(side));
    }
}

TEST_CASE("inserted paths stand on the x axis, closed where they end at their start")
{
    // Each case gives the body, the expected box and whether the path stays open. A box starts at
    // y = 0 wherever the shape stood on the page. The third drawing, 0.9 by 0.5, comes in 25.4
    // times as large, 22.86 by 12.7, while the one 1.1 wide keeps its size. The curve reaches
    // three quarters of the way to its control points: 0.75 * 40 = 30.
    const std::tuple<const char*, QRectF, bool> cases[] = {
        {"<rect x='10' y='20' width='30' height='5'/>", {10, 0, 30, 5}, false},
        {"<path d='M0 0 L1.1 0.2'/>", {0, 0, 1.1, 0.2}, true},
        {"<path d='M0 0 H0.9 V0.5 L0 0'/>", {0, 0, 22.86, 12.7}, false},
        {"<path d='M10 10 C10 50 10 50 10 10 Z'/>", {10, 0, 0, 30}, false},
    };
    for (const auto& [body, box, open] : cases) {
        CAPTURE(std::string(body));
        CADDoc doc;
        REQUIRE(DocLoaders::insertSvgString(&doc, page(body)));
        REQUIRE(doc.selectedCount() == 1);
        const QRectF actual = doc.elements()[0]->geometry()->boundingRect();
        // Two corners are compared by distance, because the curve's box has no width and importing
        // leaves small rounding errors.
        CHECK(QLineF(actual.topLeft(), box.topLeft()).length() < 1e-3);
        CHECK(QLineF(actual.bottomRight(), box.bottomRight()).length() < 1e-3);
        CHECK(doc.elements()[0]->geometry()->isOpen() == open);
        // One undo has to take back the whole insert.
        doc.undo();
        CHECK(doc.elements().isEmpty());
    }
}

TEST_CASE("an import holds what a viewer draws, unpainted shapes included")
{
    // The sizes are those of the box around the shown shapes and the square at the origin. A shown
    // 20 by 5 shape gives {20, 10}, as the square is the taller. Transforms apply from right to
    // left: translate(20px,30px) scale(2) takes the corner (10, 10) to (40, 50), and
    // translateY(30px) skewX(45deg) takes (20, 20) to (40, 50). In the last case x = 20 plus a
    // side of 10 * 2 is doubled to 80.
    const std::pair<const char*, QSizeF> cases[] = {
        {"<rect display='none' width='90' height='90'/>", {10, 10}},
        {"<g style='fill:red;display:none'><rect width='90' height='90'/></g>", {10, 10}},
        {"<rect style='visibility:hidden' width='90' height='90'/>", {10, 10}},
        // The style wins over the attribute, wherever each stands.
        {"<rect style='display:inline' display='none' width='90' height='90'/>", {90, 90}},
        {"<g style='fill:red;display:inline' display='none'><rect width='90' height='90'/></g>", {90, 90}},
        {"<rect display='inline' style='display:none' width='90' height='90'/>", {10, 10}},
        {"<g visibility='hidden'><rect width='90' height='90'/><rect visibility='visible' width='20' height='5'/></g>",
         {20, 10}},
        {"<pattern id='dots' width='90' height='90'><rect width='90' height='90'/></pattern>", {10, 10}},
        {"<symbol id='unused'><rect width='90' height='90'/></symbol>", {10, 10}},
        {"<defs><rect id='big' width='90' height='90'/></defs><use href='#big' style='display:none'/>", {10, 10}},
        {"<defs><rect id='big' width='90' height='90'/></defs><use href='#big' visibility='hidden'/>", {10, 10}},
        {"<rect fill='none' stroke='none' width='40' height='40'/>", {40, 40}},
        // A drawing within the drawing has a place and a view box of its own, and its style stays inside it.
        {"<svg x='20' y='20' width='50' height='50'><rect width='50' height='50'/></svg>", {70, 70}},
        {"<svg x='50' width='20' height='20' viewBox='0 0 10 10'><rect width='10' height='10'/></svg>", {70, 20}},
        {"<svg display='none' width='90' height='90'><rect width='90' height='90'/></svg><rect width='5' height='40'/>",
         {10, 40}},
        // A link places and styles what it holds as a group does.
        {"<a transform='translate(50 50)'><rect width='10' height='10'/></a>", {60, 60}},
        {"<a style='display:none'><rect width='90' height='90'/></a>", {10, 10}},
        // Visibility from the style sheet is inherited as when it is written on the element.
        {"<style>.h{visibility:hidden}</style><g class='h'><rect width='90' height='90'/>"
         "<rect style='visibility:visible' width='20' height='5'/></g>",
         {20, 10}},
        // Definitions within definitions are definitions still, and groups in them leave the group around whole.
        {"<g transform='translate(50 50)'><defs><g id='g'></g><a><svg></svg></a></defs><rect width='10' "
         "height='10'/></g>",
         {60, 60}},
        {"<defs><defs></defs><rect width='90' height='90'/></defs>", {10, 10}},
        {"<defs><defs><rect id='r' width='20' height='20'/></defs><rect width='90' height='90'/></defs>"
         "<use href='#r'/>",
         {20, 20}},
        // A list that lacks its last bracket is read; one that cannot be read is no transform.
        {"<rect width='10' height='10' transform='translate(20 30'/>", {30, 40}},
        {"<defs><rect id='r' width='10' height='10'/></defs><use href='#r' x='20' transform='scale(2'/>", {60, 20}},
        {"<rect width='20' height='20' transform='translate(20 30) scale(2) x'/>", {20, 20}},
        {"<rect width='20' height='20' transform='rotate(45 10)'/>", {20, 20}},
        // A transform in a style is read in the CSS syntax, its last bracket closed; one that cannot be read, or
        // that a transform attribute overrides, is none. Neither makes a point.
        {"<rect width='10' height='10' style='transform:translate(20px,30px) scale(2'/>", {40, 50}},
        {"<rect width='20' height='20' style='transform:translateY(30px) skewX(45deg)'/>", {40, 50}},
        {"<rect width='20' height='20' style='transform:scale(2,'/>", {20, 20}},
        {"<rect width='20' height='20' style='transform:translate(50 50)'/>", {20, 20}},
        {"<rect width='10' height='10' transform='translate(50 50)' style='transform:scale(3)'/>", {60, 60}},
        {"<rect width='10' height='10' style='transform:translate(50px,50px);transform:scale(2)'/>", {20, 20}},
        {"<g><rect width='20' height='20' style='fill:red; transform : scale(2'/>", {40, 40}},
        // Nothing that a gradient or a symbol says places or hides what follows it.
        {"<defs><linearGradient id='a' transform='translate(50 50)'><stop style='transform:scale(2'/>"
         "</linearGradient></defs><rect width='20' height='20'/>",
         {20, 20}},
        {"<g><radialGradient id='b' style='display:none'/><rect width='20' height='20'/></g>", {20, 20}},
        {"<symbol id='s' transform='translate(50 50)'><rect width='20' height='20'/></symbol><use href='#s'/>",
         {20, 20}},
        {"<svg x='20' width='20' height='20' viewBox='0 0 10 10' style='transform:scale(2)'><rect width='10' "
         "height='10'/></svg>",
         {80, 40}},
    };
    // The type has to be named, since a template argument cannot be deduced through the conversion
    // of an array to a span.
    checkImportedSizes<const char*>(cases);
}

TEST_CASE("a number that cannot be read draws what a viewer draws, and never a corner at 0")
{
    // Beside a square in the far corner, where a 0 in place of a number shows.
    const std::pair<const char*, QSizeF> cases[] = {
        // Path data is drawn up to its first error.
        {"<path d='M40 40Lnan 45L40 50Z'/>", {10, 10}},
        {"<path d='M40 40 L60 40 60 60 L50 1e'/>", {60, 60}},
        {"<path d='M40 40 h20 v20 Linf 45 L20 20'/>", {60, 60}},
        // A line or a list of points with such a number is not drawn at all.
        {"<line x1='40' y1='40' x2='inf' y2='45' stroke='black'/>", {10, 10}},
        {"<polygon points='40,40 abc,45 40,50'/>", {10, 10}},
        {"<polyline points='40,40 60,40 60,inf 40,60'/>", {10, 10}},
        // A rectangle's, circle's or ellipse's length is its initial value, an ellipse's radius the other one.
        {"<rect x='1e999' y='40' width='10' height='10'/>", {100, 60}},
        {"<rect x='40' y='40' width='10' height='12abc'/>", {10, 10}},
        {"<ellipse cx='50' cy='50' rx='5' ry='abc'/>", {55, 55}},
    };
    checkImportedSizes<const char*>(cases, "<rect x='90' y='90' width='10' height='10'/>");
}

TEST_CASE("groups nested more deeply than the parser keeps place and hide what they hold as a viewer does")
{
    // In the first case the half scale takes x = 150 to 75 and y = 60 to 30. In the second, the
    // rotated rectangle spans x -5 to 0 and y 0 to 10, which doubling and the shift by 20 turn
    // into 10 to 20 and 20 to 40. In the third, the later rectangle ends at 120 / 2 = 60; it would
    // end at 65 if the closed group's shift still held. An inner display:inline cannot undo a
    // hidden group, whereas an inner visibility can.
    const std::pair<QString, QSizeF> cases[] = {
        {withinGroups(127, "<g transform='scale(0.5)'><rect x='10' y='10' width='50' height='50'/>"
                           "<rect x='100' y='10' width='50' height='50'/></g>"),
         {75, 30}},
        {withinGroups(130, "<g transform='translate(20 20)'>" +
                               withinGroups(2000, "<g style='transform:scale(2)'><rect width='10' height='5'/>" +
                                                      withinGroups(2000, "<rect transform='rotate(90)' width='10' "
                                                                         "height='5'/>") +
                                                      "</g>") +
                               "</g>"),
         {40, 40}},
        // What follows a deep group that closes is placed by what is still open only.
        {withinGroups(140, "<g transform='scale(0.5)'><g transform='translate(10 0)'><rect width='20' height='20'/>"
                           "</g><rect x='100' width='20' height='20'/></g>"),
         {60, 10}},
        {"<defs><rect id='r' width='10' height='20'/></defs>" +
             withinGroups(300, "<g transform='scale(2)'><use href='#r' x='30'/><use href='#r' y='10'/></g>"),
         {80, 60}},
        {withinGroups(200, "<g display='none'><rect width='90' height='90'/></g><g style='display:none'>" +
                               withinGroups(10, "<rect style='display:inline' width='90' height='90'/>") + "</g>"),
         {10, 10}},
        {withinGroups(200, "<g visibility='hidden'><rect width='90' height='90'/>"
                           "<rect visibility='visible' width='20' height='5'/></g>"),
         {20, 10}},
    };
    checkImportedSizes<QString>(cases);
}

TEST_CASE("a shape within groups nested more deeply than the parser keeps takes their style as when nested shallowly")
{
    // The body mixes attributes with a style, overrides both at the inner group and at single
    // shapes, and returns to the outer group at the end. The last rectangle thus shows whether
    // closing the inner group brings the outer style back.
    const QString body = "<g fill='red' style='stroke:blue;stroke-width:3' opacity='0.5' transform='translate(5 5)'>"
                         "<rect width='10' height='10'/><g fill='#00ff00' stroke-width='1'>"
                         "<rect width='10' height='10' style='fill:yellow'/><circle r='4'/></g>"
                         "<rect width='5' height='5' stroke='none'/></g>";
    const ParsedSvg deep = parseSvg(page(withinGroups(300, body)).toUtf8(), "px");
    // Two groups are few enough for the parser to handle by itself, so its result serves as the
    // measure for the deep one.
    const ParsedSvg shallow = parseSvg(page(withinGroups(2, body)).toUtf8(), "px");
    REQUIRE(deep);
    REQUIRE(shallow);
    int count = 0;
    const NSVGshape* other = shallow->shapes;
    // Both lists are walked in step, in drawing order. The REQUIRE stops before a shorter shallow
    // list is dereferenced, and the null check after the loop catches a longer one.
    for (const NSVGshape* shape = deep->shapes; shape; shape = shape->next, other = other->next, ++count) {
        CAPTURE(count);
        REQUIRE(other);
        CHECK(shape->fill.type == other->fill.type);
        CHECK(shape->fill.color == other->fill.color);
        CHECK(shape->stroke.type == other->stroke.type);
        CHECK(shape->stroke.color == other->stroke.color);
        CHECK(shape->strokeWidth == Approx(other->strokeWidth));
        CHECK(shape->opacity == Approx(other->opacity));
        for (int i = 0; i < 4; ++i)
            CHECK(shape->bounds[i] == Approx(other->bounds[i]));
    }
    CHECK(other == nullptr);
    // Without the count, two empty lists would pass as equal.
    CHECK(count == 4);
}

TEST_CASE("an element's attributes are read wherever they stand among many")
{
    // The unread attributes come first, so a reader that keeps a limited number from the start
    // would lose those that matter: the path's data, a place, a transform, a style or the size of
    // a shape that a use refers to.
    const std::pair<QString, QSizeF> cases[] = {
        {"<path" + unreadAttributes(500) + "d='M20 20 L30 30' stroke='black'/>", {30, 30}},
        {"<rect" + unreadAttributes(300) + "x='20' width='20' height='30'/>", {40, 30}},
        {"<g" + unreadAttributes(200) + "transform='translate(50 50)'><rect width='10' height='10'/></g>", {60, 60}},
        {"<rect" + unreadAttributes(300) + "style='display:none' width='90' height='90'/>", {10, 10}},
        {"<defs><rect id='r'" + unreadAttributes(300) + "width='30' height='5'/></defs><use href='#r'/>", {30, 10}},
    };
    checkImportedSizes<QString>(cases);

    // Attributes whose values a declaration gives are kept for the reader, and the parser still reads the path.
    QString referring = "<!DOCTYPE svg [<!ENTITY one '1'>]><svg width='100mm' height='100mm' viewBox='0 0 100 100'>"
                        "<path";
    for (int i = 0; i < 300; ++i)
        referring += QString(" a%1='&one;'").arg(i);
    CADDoc doc;
    REQUIRE(DocLoaders::insertSvgString(&doc, referring + " d='M0 0 L30 20'/></svg>"));
    // No square stands here; the size is that of the path, from the origin to (30, 20).
    CHECK(doc.selectionBoundingRect().size() == QSizeF(30, 20));
}

TEST_CASE("blanking out what nothing reads of a crowded tag keeps what a reader of XML refuses, and where")
{
    // Reads to the end or to the first error and returns the error with its place. Two texts with
    // equal verdicts are accepted alike or refused for the same reason at the same spot.
    const auto verdict = [](const QByteArray& text) {
        QXmlStreamReader reader(QString::fromUtf8(text));
        reader.setNamespaceProcessing(false);
        while (!reader.atEnd())
            reader.readNext();
        return std::tuple(reader.errorString(), reader.lineNumber(), reader.columnNumber());
    };
    // The 400 attributes contain eight line breaks, one before every fiftieth. Blanking that
    // swallowed them would move later errors to an earlier line.
    const QByteArray crowded = unreadAttributes(400).toUtf8();
    // Whether the tag is blanked: not where the reader refuses it before it compares attributes, nor where the
    // markup cannot be followed.
    const std::pair<QByteArray, bool> cases[] = {
        {"<rect" + crowded + "width='1'/>", true},
        {"<rect" + crowded + "data-a7='again'/>", true},
        {"<rect" + crowded + "b='&undeclared;'/>", true},
        {"<rect" + crowded + "b='&#0;'/>", true},
        {"<rect" + crowded + "b='1<2'/>", true},
        {"<rect" + crowded + "b='\x01'/>", true},
        {"<rect" + crowded + "7b='1'/>", true},
        {"<rect" + crowded + "b\xEF\xBF\xBF='1'/>", true},
        {"<rect" + crowded + "/>\n\n</g>", true},
        {"<rect" + crowded + "data-\xC3\xBC='\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80'/></g>", true},
        {"<rect" + crowded + "b='1'c='2'/>", false},
        {"<!-- <rect" + crowded + "/> --><!DOCTYPE svg [<!ENTITY e '<g>'>]>", false},
        {"<rect" + crowded + "b='unclosed/>", false},
    };
    for (const auto& [body, blanked] : cases) {
        const QByteArray text = "<svg>\n" + body + "\n</svg>";
        CAPTURE(text.right(60).toStdString());
        const SvgTags tags = scanSvgTags(text);
        CHECK(verdict(tags.text) == verdict(text));
        // A changed text is the sign that blanking took place. Without this check, the comparison
        // of verdicts would hold trivially for a scanner that changes nothing.
        CHECK((tags.text != text) == blanked);
    }
}

TEST_CASE("a style sheet's simple rules hide and show shapes, below the style attribute and above the others")
{
    // Each case gives the sheet, the rectangle's attributes and whether it shows. An id outranks a
    // class whatever the order; between two classes the later rule wins; !important beats even the
    // style attribute. In the last case, compound selectors, comments and media blocks must have
    // no effect on the rectangle.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {".h{display:none}", "class='x h'", false},
        {"<![CDATA[#big { visibility : hidden }]]>", "id='big'", false},
        {"circle, g{display:none}", "", false},
        {".h{display:none}", "class='h' style='display:inline'", true},
        {".h{display:none !important}", "class='h' style='display:inline'", false},
        {".s{display:inline}", "class='s' display='none'", true},
        {"#a{display:inline} .h{display:none}", "id='a' class='h'", true},
        {".h{display:none} .k{display:inline}", "class='h k'", true},
        // No more of CSS than that.
        {"g rect, rect.h, rect:hover{display:none} /* rect{display:none} */ @media print{rect{display:none}}",
         "class='h'", true},
    };
    for (const auto& [sheet, attributes, shown] : cases) {
        CAPTURE(std::string(sheet));
        CAPTURE(std::string(attributes));
        // The group around the rectangle gives the rule for g something to hide.
        const QString body =
            QString("<style>%1</style><g><rect %2 width='90' height='90'/></g>").arg(sheet, attributes);
        CHECK(importedSize(body) == (shown ? QSizeF(90, 90) : QSizeF(10, 10)));
    }
}

TEST_CASE("a drawing made of uses imports as the same drawing written out by hand")
{
    // The use with rotate(90) is moved by x = 5 first and turned afterwards: (10, 5) becomes (15,
    // 5), then (-5, 15). The symbol's 10 by 5 view box fits into 20 by 20 at a scale of 2; the
    // resulting height of 10 leaves 10 over, so it is centred at y = 60 + 5.
    const QString used = page("<defs><path id='arrow' d='M0 0 L10 0 L10 5 Z'/></defs>"
                              "<g id='pair'><use href='#arrow' x='20' y='10'/>"
                              "<use xlink:href='#arrow' transform='rotate(90)' x='5'/></g>"
                              "<use href='#pair' transform='translate(0 40)' style='fill:blue'/>"
                              "<symbol id='box' viewBox='0 0 10 5'><rect width='10' height='5'/></symbol>"
                              "<use href='#box' x='60' y='60' width='20' height='20'/>");
    const QString byHand = page("<path d='M20 10 L30 10 L30 15 Z'/><path d='M0 5 L0 15 L-5 15 Z'/>"
                                "<path d='M20 50 L30 50 L30 55 Z'/><path d='M0 45 L0 55 L-5 55 Z'/>"
                                "<rect x='60' y='65' width='20' height='10'/>");
    CADDoc fromUses;
    CADDoc fromHand;
    REQUIRE(DocLoaders::insertSvgString(&fromUses, used));
    REQUIRE(DocLoaders::insertSvgString(&fromHand, byHand));
    // Two shapes come from the pair, two from its second placing and one from the symbol. What
    // stands in defs or a symbol adds none by itself.
    CHECK(fromUses.elements().size() == 5);
    CHECK(distanceBetween(outlinesOf(fromUses.elements()), outlinesOf(fromHand.elements())) < 1e-4);
}

TEST_CASE("uses that refer to themselves are left out, and uses that multiply each other are refused")
{
    CADDoc doc;
    const QString cycles = "<g id='outer'><rect width='10' height='10'/><use href='#outer' x='50'/></g>"
                           "<use id='self' href='#self'/><use id='a' href='#b'/><use id='b' href='#a'/>";
    REQUIRE(DocLoaders::insertSvgString(&doc, page(cycles)));
    // The rectangle in the outer group remains. The group's use of itself, the use naming its own
    // id and the two that name each other add nothing, and do not make the load fail.
    CHECK(doc.elements().size() == 1);

    // Each level places the one below ten times: ten to the tenth rectangles.
    QString bomb = "<rect id='l0' width='1' height='1'/>";
    for (int level = 1; level <= 10; ++level) {
        bomb += QString("<g id='l%1'>").arg(level);
        for (int copy = 0; copy < 10; ++copy)
            bomb += QString("<use href='#l%1' x='%2'/>").arg(level - 1).arg(copy);
        bomb += "</g>";
    }
    const DocLoaders::LoadResult multiplied =
        DocLoaders::insertSvgString(&doc, page("<defs>" + bomb + "</defs><use href='#l10'/>"));
    CHECK_FALSE(multiplied);
    // The drawing is refused as a whole rather than cut at some number.
    CHECK(multiplied.warnings == QStringList{SvgUsesTooMany});
    QString chain = "<rect id='u0' width='1' height='1'/>";
    // Here nothing multiplies: every use refers to a single other one, so the length of the chain
    // is what gets it refused.
    for (int depth = 1; depth <= 40; ++depth)
        chain += QString("<use id='u%1' href='#u%2'/>").arg(depth).arg(depth - 1);
    const DocLoaders::LoadResult deep = DocLoaders::insertSvgString(&doc, page(chain));
    CHECK_FALSE(deep);
    CHECK(deep.warnings == QStringList{SvgUsesTooDeep});
    // Neither refused drawing left anything in the document.
    CHECK(doc.elements().size() == 1);

    // Of what is no well-formed XML, what stands before the fault.
    REQUIRE(DocLoaders::insertSvgString(&doc, page("<rect width='10' height='10'><use href='#x'/>")));
    CHECK(doc.elements().size() == 2);
}

TEST_CASE("a drawing that breaks off or goes wrong brings in what stands before, and says so")
{
    const auto invalid = [](const char* where) {
        return QString("Invalid XML on line 2, column %1; part of the drawing may be missing").arg(where);
    };
    struct Case {
        QString rest;
        QSizeF size;
        QString warning;
    };
    // An empty size stands for a drawing of which nothing is loaded. The doubled width is such a
    // case: its tag is refused as a whole, so the rectangle does not come in with either value.
    const Case cases[] = {
        // The shape that it breaks off in is left out; what is open around the others is closed.
        {"<path d='M0 0 L10 10'/><g><path d='M20", {10, 10}, SvgBreaksOff},
        {"<rect width='10' height='10'/><g transform='translate(30 0)'><rect width='10' height='10'/><rect/",
         {40, 10},
         SvgBreaksOff},
        {"<rect width='10' height='10'/><g></h><rect width='90' height='90'/></g></svg>",
         {10, 10},
         invalid("37 (Opening and ending tag mismatch)")},
        {"<rect width='10' height='10'/><rect width='90' height='90'/></svg>x",
         {90, 90},
         invalid("67 (Extra content at end of document)")},
        // Nothing of it can be read.
        {"<path d='M0 0 L1", {}, SvgBreaksOff},
        {"<rect width='10' height='10' width='20'/></svg>", {}, invalid("41 (Attribute 'width' redefined)")},
    };
    for (const auto& [rest, size, warning] : cases) {
        CAPTURE(rest);
        CADDoc doc;
        const DocLoaders::LoadResult result =
            DocLoaders::insertSvgString(&doc, "<svg width='100mm' height='100mm' viewBox='0 0 100 100'>\n" + rest);
        CHECK(result.warnings == QStringList{warning});
        CHECK(result.loaded == !size.isEmpty());
        CHECK(doc.elements().isEmpty() == size.isEmpty());
        // A default QSizeF is -1 by -1, which counts as empty, while the bounding box of an empty
        // selection is 0 by 0.
        CHECK(doc.selectionBoundingRect().size() == (size.isEmpty() ? QSizeF(0, 0) : size));
    }

    // Opened as a file, too.
    const QTemporaryDir folder;
    CADDoc doc;
    const QString cut = makeFile(folder.filePath("cut.svg"), "<svg><rect width='10' height='10'/><rect width='9");
    const DocLoaders::LoadResult opened = DocLoaders::openFile(&doc, cut);
    CHECK(opened.warnings == QStringList{SvgBreaksOff});
    CHECK(doc.elements().size() == 1);

    // Before its first element.
    for (const QString& text : {QString("<svg width='10"), QString("<?xml version='1.0'?>"), QString("no drawing")}) {
        CAPTURE(text);
        CADDoc doc;
        const DocLoaders::LoadResult result = DocLoaders::insertSvgString(&doc, text);
        CHECK_FALSE(result);
        CHECK(result.warningText().startsWith(text.startsWith('n') ? "Invalid XML on line 1" : SvgBreaksOff));
    }
}

TEST_CASE("a drawing that brings nothing in says why")
{
    // Hidden shapes and an empty page get the same reason, while a shape that is there but too far
    // out is counted in a warning of its own.
    const std::pair<const char*, const char*> cases[] = {
        {"<rect display='none' width='10' height='10'/><g visibility='hidden'><circle r='5'/></g>", NoSvgGeometry},
        {"", NoSvgGeometry},
        {"<rect x='1e30' width='10' height='10'/>", "Paths skipped because their coordinates are out of range: 1"},
    };
    for (const auto& [body, warning] : cases) {
        CAPTURE(std::string(body));
        CADDoc doc;
        const DocLoaders::LoadResult result = DocLoaders::insertSvgString(&doc, page(body));
        CHECK_FALSE(result);
        CHECK(result.warnings == QStringList{warning});
        CHECK(doc.elements().isEmpty());
    }
}

TEST_CASE_FIXTURE(SavedDesign, "pictures are offered for tracing, and text earns a warning")
{
    // The warning comes although the circle is loaded, and an upper-case tag counts as text too.
    CHECK(DocLoaders::insertSvgString(&doc, page("<circle r='5'/><TEXT>a</TEXT>")).followUp == FollowUp::WarnSvgText);

    const QString svg = folder.filePath("pictures.svg");
    makeFile(svg, page("<image href=\"data:image/gif;base64,GIF\"/><text>a</text>"
                       "<image xlink:href=\"data:image/png;base64,AB &#10;C\r\nD\"/>")
                      .toUtf8());
    const DocLoaders::LoadResult result = DocLoaders::openFile(&doc, svg);
    // This drawing has both text and a picture; the offer to trace goes before the warning about
    // text.
    CHECK(result.followUp == FollowUp::OfferTrace);
    // The GIF is not offered. The PNG's data comes without its blanks, line breaks and the break
    // written as a character reference.
    CHECK(result.images == QStringList{"ABCD"});
    CHECK(doc.elements().isEmpty());
    // Opening has cleared the saved design and its name, even though the drawing brought no
    // element in.
    CHECK_FALSE(doc.hasFileName());
}

TEST_CASE("a thumbnail is a centred black outline, or null when there is nothing to draw")
{
    const QImage image = rasterizeSvgText(
        "<svg width='200' height='200'><rect x='20' y='30' width='100' height='50' fill='red'/>"
        "<path display='none' d='M20 55 H120'/><rect visibility='hidden' width='900' height='900'/></svg>",
        250, 2, 16);
    REQUIRE(image.size() == QSize(250, 250));
    // The outline spans 8 to 242, which is 234 pixels for 100 units. At that scale of 2.34 the
    // height of 50 becomes 117, centred on 125, from about 67 to 184. The hidden 900 by 900
    // rectangle would have shrunk all this.
    for (const QPoint onOutline : {QPoint(8, 125), QPoint(242, 125), QPoint(125, 67), QPoint(125, 184)}) {
        CHECK(image.pixelColor(onOutline).alpha() > 128);
        CHECK(image.pixelColor(onOutline).red() == 0);
    }
    // The middle stays transparent: the red fill is not painted, and neither is the undisplayed
    // line, which would run right through this point.
    CHECK(image.pixelColor(125, 125).alpha() == 0);

    CHECK_FALSE(rasterizeSvgFile(TEST_DATA_DIR "/drawing.svg", 250, 1, 16).isNull());
    const QTemporaryDir folder;
    const QString used = folder.filePath("used.svg");
    // The file starts with a UTF-8 byte order mark and draws by a use alone, so both have to be
    // dealt with on the way to a thumbnail.
    makeFile(used, "\xEF\xBB\xBF" + page("<defs><circle id='c' r='5'/></defs><use href='#c' x='50'/>").toUtf8());
    CHECK_FALSE(rasterizeSvgFile(used, 250, 1, 16).isNull());
    // A circle 0.02 across is too small to make a picture, and gives null just as a file that is
    // not there does.
    CHECK(rasterizeSvgText(page("<circle cx='0.1' cy='0.1' r='0.01'/>"), 250, 1, 16).isNull());
    CHECK(rasterizeSvgFile("no/such.svg", 250, 1, 16).isNull());
}

TEST_CASE("polygons are inserted as circles or as paths, in one undo step")
{
    QPolygonF round;
    // Steps of 2 degrees up to and including 360 give 181 points, the last meeting the first.
    for (int degrees = 0; degrees <= 360; degrees += 2)
        round << QLineF::fromPolar(10, degrees).p2();
    // (5, 0) lies on the straight line from (0, 0) to (10, 0), so leaving it out does not change
    // the shape; three points are expected below.
    const QPolygonF corner({{0, 0}, {5, 0}, {10, 0}, {10, 10}});

    CADDoc doc;
    // With both lists empty there is nothing to insert, and the call says so by returning false.
    CHECK_FALSE(DocLoaders::insertFromPolygons(&doc, {}, {}));
    REQUIRE(DocLoaders::insertFromPolygons(&doc, {corner}, {corner, round}));
    const ElementList elements = doc.selectedElements();
    REQUIRE(elements.size() == 3);
    // The corner from the first list comes in closed, although its points do not return to their
    // start.
    CHECK_FALSE(elements[0]->geometry()->isOpen());
    CHECK(elements[1]->geometry()->firstPath().size() == 3);
    REQUIRE(asCircleGeometry(elements[2]->geometry()));
    // The circle is fitted to a polygon, so its diameter is checked within a tolerance of a
    // thousandth.
    CHECK(elements[2]->geometry()->width() == Approx(20).epsilon(0.001));
    doc.undo();
    CHECK(doc.elements().isEmpty());
}
