/*
 * Turns a text with its format, arc and transform into outlines, snap points and a painter path.
 * There are two ways in: make lays the glyphs out from the font, while makeRendered takes finished
 * outlines and marks the text as rendered. Both begin with withoutOutlines and end in finish,
 * which reads m_outlines, so these must be set before it runs. Moves, transforms and tab changes
 * go through mapped, which keeps to the way the text was made; withArc and withArcCenter lay it
 * out from the font again.
 */
#include "elements/TextGeometry.h"

#include "cad2d/QtPoints.h"

namespace {

// QPainterPath::addPolygon leaves its subpath open, so each contour has to be closed separately.
void addClosedPolygon(QPainterPath& painterPath, const QPolygonF& polygon)
{
    painterPath.addPolygon(polygon);
    painterPath.closeSubpath();
}

QList<SnapPoint> baselineSnapPoints(const QLineF& baseline)
{
    return {{baseline.p1(), SnapKind::Baseline},
            {baseline.center(), SnapKind::Baseline},
            {baseline.p2(), SnapKind::Baseline}};
}

QList<QPolygonF> mappedPolygons(const QTransform& t, QList<QPolygonF> polygons)
{
    for (QPolygonF& polygon : polygons)
        polygon = t.map(polygon);
    return polygons;
}

} // namespace

TextGeometry::Ptr TextGeometry::make(const QTransform& transform, const TextFormat& format, const TextArc& arc,
                                     const GeometryTabs& tabs)
{
    // The object can still be changed here; it is handed out as const once its glyphs are in
    // place.
    const auto text = withoutOutlines(transform, format, arc);
    text->updateGlyphs(tabs);
    return text;
}

TextGeometry::Ptr TextGeometry::create(const QTransform& transform, const TextFormat& format, const TextArc& arc,
                                       const GeometryTabs& tabs)
{
    return make(transform, format, arc, tabs);
}

TextGeometry::Ptr TextGeometry::makeRendered(const QTransform& transform, const TextFormat& format, const TextArc& arc,
                                             const GeometryTabs& tabs, const QList<QPolygonF>& outlines)
{
    const auto text = withoutOutlines(transform, format, arc);
    text->m_outlines = outlines;
    text->m_rendered = true;
    // No layout runs for finished outlines, so the ends of a straight baseline have to be measured
    // from them. The snap points of an arc need only the transform and the arc.
    text->finish(arc.enabled ? text->arcSnapPoints() : text->renderedBaselineSnapPoints(), tabs);
    return text;
}

TextGeometry::Ptr TextGeometry::fromText(const QTransform& transform, double height, double spacing,
                                         const QString& text, const QFont& font)
{
    return make(transform, {.font = font, .text = text, .height = height, .spacing = spacing});
}

std::shared_ptr<TextGeometry> TextGeometry::withoutOutlines(const QTransform& transform, const TextFormat& format,
                                                            const TextArc& arc)
{
    auto text = std::make_shared<TextGeometry>();
    text->m_transform = transform;
    // QTransform works its type out on first use, which would not be safe once threads share it.
    text->m_transform.type();
    text->m_format = format;
    text->m_arc = arc;
    return text;
}

void TextGeometry::updateGlyphs(const GeometryTabs& tabs)
{
    const TextGlyphs glyphs = textGlyphPolygons(m_format.text, m_format.font, m_format.height);
    if (m_arc.enabled) {
        layoutTextPolygonsOnArc(m_transform, glyphs, m_format, m_arc, m_outlines);
        finish(arcSnapPoints(), tabs);
    } else {
        // Both ends begin at the mapped origin and are passed to the layout, which works out the
        // baseline along with the outlines.
        QPointF start = mappedOrigin();
        QPointF end = start;
        layoutTextPolygons(m_transform, glyphs, m_format, m_outlines, start, end);
        finish(baselineSnapPoints({start, end}), tabs);
    }
}

void TextGeometry::finish(QList<SnapPoint> snapPoints, GeometryTabs tabs)
{
    QPainterPath painterPath;
    for (const QPolygonF& outline : std::as_const(m_outlines))
        addClosedPolygon(painterPath, outline);
    // For a text laid out from its font, paths() runs a second layout to get the curves, so it is
    // called only when there are tabs to fit.
    if (!tabs.empty())
        fitTabsToPaths(paths(), tabs);
    setCaches(std::move(painterPath), std::move(snapPoints), std::move(tabs));
}

QList<SnapPoint> TextGeometry::arcSnapPoints() const
{
    return {{mappedOrigin(), SnapKind::Baseline}, {mappedArcCenter(), SnapKind::Center}};
}

QList<SnapPoint> TextGeometry::renderedBaselineSnapPoints() const
{
    bool invertible = false;
    // The outlines are already transformed, so they are mapped back before the width is measured.
    // A text 50 wide and 10 high, turned by 90 degrees, would otherwise measure 10. Without an
    // inverse or any outlines there is nothing to measure, and no snap points are offered.
    const QTransform toText = m_transform.inverted(&invertible);
    if (!invertible || m_outlines.isEmpty())
        return {};
    const double width = polygonsBoundingRect(mappedPolygons(toText, m_outlines)).width();
    return baselineSnapPoints(m_transform.map(textBaseline(m_format.alignment, width)));
}

QList<QPainterPath> TextGeometry::glyphOutlinePaths() const
{
    QList<QPainterPath> curves;
    if (m_rendered) {
        for (const QPolygonF& outline : m_outlines)
            addClosedPolygon(curves.emplace_back(), outline);
        return curves;
    }

    // The glyphs are fetched again as painter paths, since m_outlines holds only polygons.
    const TextGlyphs glyphs = textGlyphPaths(m_format.text, m_format.font, m_format.height);
    if (m_arc.enabled) {
        layoutTextPathsOnArc(m_transform, glyphs, m_format, m_arc, curves);
    } else {
        QPointF start, end;
        layoutTextPaths(m_transform, glyphs, m_format, curves, start, end);
    }
    return curves;
}

QPointF TextGeometry::mappedOrigin() const
{
    return m_transform.map(QPointF());
}

QPointF TextGeometry::mappedArcCenter() const
{
    return m_transform.map(m_arc.center);
}

QString TextGeometry::fontDisplayName() const
{
    return m_format.font.family() + " - " + m_format.font.styleName();
}

TextGeometry::Ptr TextGeometry::withArcCenter(const QPointF& point) const
{
    TextArc arc = m_arc;
    // The arc stores its centre in the text's own coordinates, while the point is given in those
    // of the design. If the transform has no inverse, Qt returns the identity and the point is
    // stored unchanged.
    arc.center = m_transform.inverted().map(point);
    return make(m_transform, m_format, arc, tabs());
}

TextGeometry::Ptr TextGeometry::withPosition(const QPointF& point) const
{
    const QPointF offset = point - mappedOrigin();
    const QTransform move = QTransform::fromTranslate(offset.x(), offset.y());
    TextArc arc = m_arc;
    // The arc centre keeps its place in the design while the text moves, so it is taken back
    // through the transform that the copy will have. With an identity transform, a centre at (0,
    // 50) and a move by (10, 0), it is stored as (-10, 50), which the new transform maps to (0,
    // 50) again.
    arc.center = (m_transform * move).inverted().map(mappedArcCenter());
    return mapped(move, arc, tabs());
}

TextGeometry::Ptr TextGeometry::withArc(const TextArc& arc) const
{
    // The tabs are not passed on, so the new text starts without any.
    return make(m_transform, m_format, arc);
}

ElementGeometryPtr TextGeometry::transformed(const QTransform& t) const
{
    return mapped(t, m_arc, tabs());
}

ElementGeometryPtr TextGeometry::withoutTabs() const
{
    return withTabs({});
}

ElementGeometryPtr TextGeometry::copyWithTabs(const GeometryTabs& tabs) const
{
    // Mapping through the identity keeps the outlines of a rendered text, where make would replace
    // them with a new layout.
    return mapped(QTransform(), m_arc, tabs);
}

/// A copy with the given arc and tabs, mapped through `t`. A rendered text stays rendered.
TextGeometry::Ptr TextGeometry::mapped(const QTransform& t, const TextArc& arc, const GeometryTabs& tabs) const
{
    // The outlines already contain m_transform and are mapped through t alone; the stored
    // transform becomes the product, in which t applies last.
    if (m_rendered)
        return makeRendered(m_transform * t, m_format, arc, transformTabs(t, tabs), mappedPolygons(t, m_outlines));
    return make(m_transform * t, m_format, arc, transformTabs(t, tabs));
}

double TextGeometry::distanceTo(const QPointF& p) const
{
    // A negative value means that nothing has been measured yet, and is what a text without
    // outlines returns.
    double nearest = -1.0;
    for (int index = 0; index < polylineCount(); ++index) {
        bool closed = false;
        CPolyline2d outline = polyline(index, closed);
        outline.Close();
        const double distance = outline.Distance(toPoint2d(p));
        if (distance >= 0.0 && (nearest < 0.0 || distance < nearest))
            nearest = distance;
    }
    return nearest;
}

int TextGeometry::polylineCount() const
{
    return static_cast<int>(m_outlines.size());
}

CPolyline2d TextGeometry::polyline(int index, bool& closed) const
{
    // An index out of range gives an empty polygon, and so no points and closed set to false.
    const QPolygonF outline = m_outlines.value(index);
    CPolyline2d points;
    points.Reserve(static_cast<int>(outline.size()));
    for (const QPointF& point : outline)
        points.AddPoint(toPoint2d(point));
    // Two points or fewer enclose no area.
    closed = points.Size() > 2;
    return points;
}

std::vector<path> TextGeometry::paths() const
{
    std::vector<path> all;
    for (const QPainterPath& glyph : glyphOutlinePaths()) {
        // One glyph can have several contours, such as the outer and inner edge of an O, and they
        // all go into one flat list.
        const std::vector<path> contours = PathsFromPainterPath(glyph);
        all.insert(all.end(), contours.begin(), contours.end());
    }
    return all;
}

QString TextGeometry::toSvg(const QTransform& t) const
{
    QString svg;
    for (const path& contour : paths())
        svg += contour.toSvg(t) + '\n';
    return svg;
}

const TextGeometry* asTextGeometry(const ElementGeometryPtr& geometry)
{
    return dynamic_cast<const TextGeometry*>(geometry.get());
}
