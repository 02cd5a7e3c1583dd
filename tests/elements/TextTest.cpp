/*
 * Checks how text becomes outlines: finding fonts, laying letters out on a line or an arc,
 * editing, and loading from JSON. roboto() registers the embedded fonts before it makes a format,
 * and results are compared as shapes with shapeError() or by the middles of letters. Y points up,
 * so top() of a QRectF is the lowest edge of a letter here and bottom() the highest.
 */
#include "Samples.h"

#include <QFontMetricsF>
#include <QRawFont>

using doctest::Approx;

namespace {

// Keeps the order in which the geometry adds its points, because the cases below pick them by
// index.
QList<QPointF> snapPositions(const ElementGeometryPtr& geometry)
{
    QList<SnapPoint> points;
    geometry->appendSnapPoints(points);
    QList<QPointF> positions;
    for (const SnapPoint& point : points)
        positions.append(point.position);
    return positions;
}

QPointF middleOf(const QPolygonF& outline)
{
    return outline.boundingRect().center();
}

} // namespace

TEST_CASE("the embedded fonts load, and the icon font has its glyphs")
{
    QFont font = roboto("").font;
    CHECK(isFontInstalled(font));
    font.setStyleName("No Such Style");
    CHECK_FALSE(isFontInstalled(font));
    CHECK_FALSE(isFontInstalled(QFont("No Such Family")));
    CHECK(QRawFont::fromFont(iconFont()).supportsCharacter(0xF09C));
}

TEST_CASE("letters stand on the baseline, scaled by the font's ascent and placed by their advances")
{
    TextFormat format = roboto("HH");
    format.spacing = 2;
    const auto text = TextGeometry::create({}, format);
    REQUIRE(text->outlines().size() == 2);

    // At size 1000 any rounding of the metrics is small against their ratio, which is all that is
    // used: the height of 10 stands for the ascent, and a capital reaches its share of that.
    const QFontMetricsF metrics(QFont("Roboto", 1000));
    CHECK(text->boundingRect().top() == Approx(0));
    CHECK(text->height() == Approx(10 * metrics.capHeight() / metrics.ascent()).epsilon(0.002));

    const TextGlyphs glyphs = textGlyphPaths("H ", format.font, format.height);
    const double advance = glyphs[0].advance;
    // Both letters are the same glyph, so their middles are exactly one advance apart, doubled by
    // the spacing of 2.
    CHECK(middleOf(text->outlines()[1]).x() - middleOf(text->outlines()[0]).x() == Approx(2 * advance));
    CHECK(textRunWidth(glyphs, 2) == Approx(2 * advance));

    // From the left edge of the first H to the right edge of the second. Right alignment shifts by
    // all of it, so the snap point at index 2 lands on x = 0.
    const double width = 2 * advance + glyphPathBounds(glyphs[0]).Width();
    for (const auto& [alignment, shift] :
         {std::pair(TextAlignment::Center, -width / 2), {TextAlignment::Right, -width}}) {
        format.alignment = alignment;
        const auto aligned = TextGeometry::create({}, format);
        CHECK(shapeError(text, QTransform::fromTranslate(shift, 0), aligned) < 1e-6);
        CHECK(snapPositions(aligned).at(2).x() == Approx(shift + width));
    }
}

TEST_CASE("text on an arc stands upright and reads from left to right along its circle")
{
    for (const bool onBottom : {false, true}) {
        CAPTURE(onBottom);
        // The centre is 50 above or below the origin, so the circle passes through the origin,
        // where the T must sit.
        const QPointF center(0, onBottom ? 50 : -50);
        const auto text =
            TextGeometry::create({}, roboto("TIII"), {.center = center, .enabled = true, .onBottom = onBottom});
        const QList<QPolygonF>& letters = text->outlines();
        REQUIRE(letters.size() == 4);

        CHECK(QLineF({}, middleOf(letters[0])).length() < 0.3);
        const QRectF tee = letters[0].boundingRect();
        // This point near the upper left corner lies in the bar of an upright T, but beside the
        // stem of one that is upside down.
        CHECK(letters[0].containsPoint({tee.left() + 0.5, tee.bottom() - 0.4}, Qt::WindingFill));
        for (int i = 1; i < letters.size(); ++i) {
            CHECK(QLineF(center, middleOf(letters[i])).length() == Approx(50).epsilon(0.002));
            CHECK(middleOf(letters[i]).x() > middleOf(letters[i - 1]).x());
        }
    }
}

TEST_CASE("an arc centred on the text's origin gives straight text")
{
    const auto straight = TextGeometry::create(QTransform::fromTranslate(4, 4), roboto("Ab"));
    // The text's origin is (4, 4) too, so the arc has no radius and there is no circle to follow.
    CHECK(straight->withArc({.enabled = true})->withArcCenter({4, 4})->outlines() == straight->outlines());
}

TEST_CASE("moving a text's origin leaves its arc centre in place")
{
    const auto text = TextGeometry::create(QTransform().rotate(30).scale(2, 2), roboto("Ab"), {.enabled = true});
    const auto moved = text->withPosition({7, 9});
    CHECK(toPoint2d(moved->mappedOrigin()) == Point2d(7, 9));
    CHECK(toPoint2d(moved->mappedArcCenter()) == toPoint2d(text->mappedArcCenter()));
}

TEST_CASE("the curves of a text follow the outlines that are machined")
{
    const auto text = TextGeometry::create(QTransform::fromTranslate(3, 3), roboto("B8"), {.enabled = true});
    const std::vector<path> contours = text->paths();
    // Three for each letter: the outer edge and two holes.
    CHECK(contours.size() == 6);
    for (const path& contour : contours) {
        CHECK(contour.isClosed());
        // Measured one way, since a single contour cannot cover the other five.
        CHECK(strayFrom(PathGeometry::create(contour), {}, text) < 0.01);
    }
    CHECK(text->toSvg({}).count("<path") == 6);
    CHECK(TextGeometry::create({}, roboto(""))->distanceTo({}) == -1);
}

TEST_CASE("a stored text keeps its outlines where its font is absent")
{
    const auto original = TextGeometry::create(QTransform().translate(30, 5).rotate(20), roboto("Rag"));
    QJsonObject json = original->toJson();
    // With the font out of reach, the shape can come only from the outlines stored in the JSON.
    json["qtfont"] = QFont("No Such Family").toString();

    const auto loaded = TextGeometry::fromJson(json);
    CHECK(loaded->isRendered());
    CHECK(shapeError(original, {}, loaded) < 0.004);
    CHECK(toPoint2d(snapPositions(loaded).at(0)) == Point2d(30, 5));

    const QTransform t = QTransform().rotate(45).scale(2, 2);
    const ElementGeometryPtr edited = loaded->withPosition({31, 5})->transformed(t)->withoutTabs();
    // QTransform applies the left factor first, so this is the move from x = 30 to 31, then t.
    CHECK(shapeError(original, QTransform::fromTranslate(1, 0) * t, edited) < 0.004);
    // A new arc setting needs the letters laid out again, which takes the font.
    CHECK_FALSE(loaded->withArc({})->isRendered());
}

TEST_CASE("a text from an older file is laid out from its font's name")
{
    REQUIRE(registerEmbeddedFonts());
    const auto text = TextGeometry::fromJson(parse(R"({"text": "A", "font": "Roboto-BoldItalic", "font_height": 10,
        "position": [10, 5], "transform": [2, 0, 0], "alignment": 2})"));
    const TextFormat& format = text->format();
    CHECK(format.font.family() == "Roboto");
    CHECK(format.font.weight() == QFont::Bold);
    CHECK(format.font.italic());
    CHECK(format.height == Approx(17));
    CHECK(format.alignment == TextAlignment::Left);
    CHECK(text->transform() == QTransform::fromTranslate(10, 5));
    CHECK(text->polylineCount() == 2);
}
