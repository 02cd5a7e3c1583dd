#pragma once

// Turns a string into outlines, in millimetres. In text coordinates the origin is the text's reference point on its
// baseline, x runs along the baseline and y upwards. Glyphs are placed by their advances alone, without kerning.
// Each operation comes in two forms: flattened polygons, and painter paths that keep the curves.

#include "geometry/Bounds2d.h"

#include <QFont>
#include <QFontDatabase>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <vector>

/// Which part of the run lies at the origin. The values are stored; any other acts as Left.
enum class TextAlignment : int { Left = 0, Center = 1, Right = 2 };

struct TextFormat {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont); ///< its point size is ignored
    QString text;
    double height = 20.0; ///< of the font's ascent, so capitals come out somewhat smaller
    double spacing = 1.0; ///< a factor on every advance
    TextAlignment alignment = TextAlignment::Left;
};

/// The circle along which a text may run. It passes through the origin, at half the height of the capitals.
struct TextArc {
    QPointF center{0.0, -25.4}; ///< in text coordinates
    double radius = 25.4;       ///< only stored: the layout takes the distance from the origin to the centre
    double angleOffset = 0.0;   ///< only stored
    bool enabled = false;
    bool onBottom = false; ///< upright along the bottom of the circle
};

/// One character before placement. Only the outline of the form that was asked for is filled.
struct TextGlyph {
    QList<QPolygonF> polygons;
    QPainterPath curves;
    double advance = 0.0;
};

using TextGlyphs = std::vector<TextGlyph>;

/// One glyph for each character; none when the font cannot be loaded.
TextGlyphs textGlyphPolygons(const QString& text, const QFont& font, double height);
TextGlyphs textGlyphPaths(const QString& text, const QFont& font, double height);

/// The spaced advances of all glyphs but the last, plus the width of the last one's ink.
double textRunWidth(const TextGlyphs& glyphs, double spacing);
Bounds2d glyphPathBounds(const TextGlyph& glyph);
QRectF polygonsBoundingRect(const QList<QPolygonF>& polygons);
void appendMappedPolygons(const QTransform& t, const TextGlyph& glyph, QList<QPolygonF>& out);
/// The stretch of the baseline that a run of this width covers, in text coordinates.
QLineF textBaseline(TextAlignment alignment, double runWidth);

/// Replaces `out` by the glyphs on a straight baseline, mapped through `t`. `start` and `end` become the mapped ends
/// of the baseline, unless there are no glyphs.
void layoutTextPolygons(const QTransform& t, const TextGlyphs& glyphs, const TextFormat& format, QList<QPolygonF>& out,
                        QPointF& start, QPointF& end);
void layoutTextPaths(const QTransform& t, const TextGlyphs& glyphs, const TextFormat& format, QList<QPainterPath>& out,
                     QPointF& start, QPointF& end);

/// Replaces `out` by the glyphs along the arc, mapped through `t`. A centre at the origin gives straight text.
void layoutTextPolygonsOnArc(const QTransform& t, const TextGlyphs& glyphs, const TextFormat& format,
                             const TextArc& arc, QList<QPolygonF>& out);
void layoutTextPathsOnArc(const QTransform& t, const TextGlyphs& glyphs, const TextFormat& format, const TextArc& arc,
                          QList<QPainterPath>& out);
