#include "elements/TextLayout.h"

#include "cad2d/QtPoints.h"
#include "elements/Transforms.h"
#include "geometry/Angles.h"

#include <QFontMetricsF>
#include <QRawFont>

#include <cmath>

namespace {

/// Outlines are taken this large, so that the platform flattens their curves finely for any final size.
constexpr int ExtractionPointSize = 2000;
/// An arc with a radius below this, in mm, has no direction to follow.
constexpr double SmallestArcRadius = 1e-9;

enum class GlyphForm { Polygons, Curves };

/// For each glyph, the transform from its own coordinates into text coordinates.
using Placements = std::vector<QTransform>;

TextGlyphs extractGlyphs(const QString& text, QFont font, double height, GlyphForm form)
{
    if (text.isEmpty())
        return {};
    font.setPointSize(ExtractionPointSize);
    const double ascent = QFontMetricsF(font).ascent();
    const QRawFont rawFont = QRawFont::fromFont(font);
    if (!rawFont.isValid() || ascent <= 0.0)
        return {};

    const double scale = height / ascent;
    const QTransform toMillimetres = QTransform::fromScale(scale, -scale);
    const QList<quint32> indexes = rawFont.glyphIndexesForString(text);
    const QList<QPointF> advances = rawFont.advancesForGlyphIndexes(indexes);

    TextGlyphs glyphs;
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        TextGlyph& glyph = glyphs.emplace_back();
        glyph.advance = scale * advances.value(i).x();
        const QPainterPath outline = rawFont.pathForGlyph(indexes[i]);
        if (form == GlyphForm::Curves) {
            glyph.curves = toMillimetres.map(outline);
        } else {
            for (const QPolygonF& polygon : outline.toSubpathPolygons())
                glyph.polygons.append(toMillimetres.map(polygon));
        }
    }
    return glyphs;
}

QRectF inkRect(const TextGlyph& glyph)
{
    return glyph.polygons.isEmpty() ? glyph.curves.boundingRect() : polygonsBoundingRect(glyph.polygons);
}

double capitalHeight(const TextFormat& format)
{
    const TextGlyphs capital = textGlyphPolygons("T", format.font, format.height);
    return capital.empty() ? format.height : inkRect(capital.front()).height();
}

QLineF baselineOf(const TextGlyphs& glyphs, const TextFormat& format)
{
    return textBaseline(format.alignment, textRunWidth(glyphs, format.spacing));
}

Placements placeOnBaseline(const TextGlyphs& glyphs, const TextFormat& format)
{
    Placements placements;
    double x = baselineOf(glyphs, format).x1();
    for (const TextGlyph& glyph : glyphs) {
        placements.push_back(QTransform::fromTranslate(x, 0.0));
        x += glyph.advance * format.spacing;
    }
    return placements;
}

Placements placeOnArc(const TextGlyphs& glyphs, const TextFormat& format, const TextArc& arc)
{
    const Point2d center = toPoint2d(arc.center);
    const double radius = center.Length();
    if (glyphs.empty() || radius < SmallestArcRadius)
        return placeOnBaseline(glyphs, format);

    // Top text reads clockwise, bottom text counter-clockwise.
    const double degreesPerLength = kr::RadiansToDegrees((arc.onBottom ? 1.0 : -1.0) / radius);
    const double outward = kr::RadiansToDegrees(std::atan2(-center.y, -center.x)) - 90.0;
    const double upright = arc.onBottom ? outward + 180.0 : outward;
    const QTransform toMidHeight = QTransform::fromTranslate(0.0, -capitalHeight(format) / 2.0);

    double along = format.alignment == TextAlignment::Left ? -inkRect(glyphs.front()).width() / 2.0
                                                           : baselineOf(glyphs, format).x1();
    Placements placements;
    for (const TextGlyph& glyph : glyphs) {
        // Turning a glyph by half its own width makes its baseline a chord of the circle.
        const double chordTurn = degreesPerLength * inkRect(glyph).width() / 2.0;
        placements.push_back(toMidHeight * QTransform().rotate(upright + chordTurn) *
                             rotationTransform(degreesPerLength * along, center));
        along += glyph.advance * format.spacing;
    }
    return placements;
}

void mapBaselineEnds(const QTransform& t, const TextGlyphs& glyphs, const TextFormat& format, QPointF& start,
                     QPointF& end)
{
    if (glyphs.empty())
        return;
    const QLineF baseline = t.map(baselineOf(glyphs, format));
    start = baseline.p1();
    end = baseline.p2();
}

QList<QPolygonF> placedPolygons(const TextGlyphs& glyphs, const Placements& placements, const QTransform& t)
{
    QList<QPolygonF> polygons;
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        appendMappedPolygons(placements[i] * t, glyphs[i], polygons);
    return polygons;
}

QList<QPainterPath> placedCurves(const TextGlyphs& glyphs, const Placements& placements, const QTransform& t)
{
    QList<QPainterPath> curves;
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        curves.append((placements[i] * t).map(glyphs[i].curves));
    return curves;
}

} // namespace

TextGlyphs textGlyphPolygons(const QString& text, const QFont& font, double height)
{
    return extractGlyphs(text, font, height, GlyphForm::Polygons);
}

TextGlyphs textGlyphPaths(const QString& text, const QFont& font, double height)
{
    return extractGlyphs(text, font, height, GlyphForm::Curves);
}

double textRunWidth(const TextGlyphs& glyphs, double spacing)
{
    if (glyphs.empty())
        return 0.0;
    double width = 0.0;
    for (std::size_t i = 0; i + 1 < glyphs.size(); ++i)
        width += spacing * glyphs[i].advance;
    return width + inkRect(glyphs.back()).width();
}

Bounds2d glyphPathBounds(const TextGlyph& glyph)
{
    const QRectF rect = glyph.curves.boundingRect();
    return {toPoint2d(rect.topLeft()), toPoint2d(rect.bottomRight())};
}

QRectF polygonsBoundingRect(const QList<QPolygonF>& polygons)
{
    QRectF rect;
    for (const QPolygonF& polygon : polygons)
        rect |= polygon.boundingRect();
    return rect;
}

void appendMappedPolygons(const QTransform& t, const TextGlyph& glyph, QList<QPolygonF>& out)
{
    for (const QPolygonF& polygon : glyph.polygons)
        out.append(t.map(polygon));
}

QLineF textBaseline(TextAlignment alignment, double runWidth)
{
    double start = 0.0;
    if (alignment == TextAlignment::Center)
        start = -runWidth / 2.0;
    else if (alignment == TextAlignment::Right)
        start = -runWidth;
    return {start, 0.0, start + runWidth, 0.0};
}

void layoutTextPolygons(const QTransform& t, const TextGlyphs& glyphs, const TextFormat& format, QList<QPolygonF>& out,
                        QPointF& start, QPointF& end)
{
    out = placedPolygons(glyphs, placeOnBaseline(glyphs, format), t);
    mapBaselineEnds(t, glyphs, format, start, end);
}

void layoutTextPaths(const QTransform& t, const TextGlyphs& glyphs, const TextFormat& format, QList<QPainterPath>& out,
                     QPointF& start, QPointF& end)
{
    out = placedCurves(glyphs, placeOnBaseline(glyphs, format), t);
    mapBaselineEnds(t, glyphs, format, start, end);
}

void layoutTextPolygonsOnArc(const QTransform& t, const TextGlyphs& glyphs, const TextFormat& format,
                             const TextArc& arc, QList<QPolygonF>& out)
{
    out = placedPolygons(glyphs, placeOnArc(glyphs, format, arc), t);
}

void layoutTextPathsOnArc(const QTransform& t, const TextGlyphs& glyphs, const TextFormat& format, const TextArc& arc,
                          QList<QPainterPath>& out)
{
    out = placedCurves(glyphs, placeOnArc(glyphs, format, arc), t);
}
