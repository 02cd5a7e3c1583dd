#pragma once

#include "elements/ElementGeometry.h"
#include "elements/TextLayout.h"

/// A string in a font, straight or along a circle, placed in the design by a transform. It stays text under every edit.
///
/// A text is either laid out from its font or "rendered": it was given its outlines. A text read from a file is
/// rendered, so that it looks and machines the same on a computer that lacks the font.
class TextGeometry final : public ElementGeometry {
public:
    using Ptr = std::shared_ptr<const TextGeometry>;

    /// Laid out from the font.
    static Ptr make(const QTransform& transform, const TextFormat& format, const TextArc& arc = {},
                    const GeometryTabs& tabs = {});
    static Ptr create(const QTransform& transform, const TextFormat& format, const TextArc& arc = {},
                      const GeometryTabs& tabs = {});
    /// With the given outlines, which are in design coordinates.
    static Ptr makeRendered(const QTransform& transform, const TextFormat& format, const TextArc& arc,
                            const GeometryTabs& tabs, const QList<QPolygonF>& outlines);
    /// Straight and left-aligned.
    static Ptr fromText(const QTransform& transform, double height, double spacing, const QString& text,
                        const QFont& font);
    static Ptr fromJson(const QJsonObject& json);

    TextGeometry() = default;

    /// From text coordinates to design coordinates.
    const QTransform& transform() const { return m_transform; }
    const TextFormat& format() const { return m_format; }
    const TextArc& arc() const { return m_arc; }
    bool isRendered() const { return m_rendered; }
    const QList<QPolygonF>& outlines() const { return m_outlines; }
    /// The outlines with their curves: one path for each glyph or, when rendered, for each polygon.
    QList<QPainterPath> glyphOutlinePaths() const;
    QPointF mappedOrigin() const;
    QPointF mappedArcCenter() const;
    /// "Family - Style".
    QString fontDisplayName() const;

    /// Laid out anew, with the arc's centre at a point of the design.
    Ptr withArcCenter(const QPointF& point) const;
    /// Moves the origin to a point of the design, while the arc's centre keeps its place.
    Ptr withPosition(const QPointF& point) const;
    /// Laid out anew, without tabs.
    Ptr withArc(const TextArc& arc) const;

    const char* typeName() const override { return "text"; }
    QJsonObject toJson() const override;
    /// A new object, even for the identity.
    ElementGeometryPtr transformed(const QTransform& t) const override;
    ElementGeometryPtr toPathGeometry() const override { return nullptr; }
    ElementGeometryPtr withoutTabs() const override;
    double distanceTo(const QPointF& p) const override;
    int polylineCount() const override;
    CPolyline2d polyline(int index, bool& closed) const override;
    std::vector<path> paths() const override;
    QString toSvg(const QTransform& t) const override;

private:
    static std::shared_ptr<TextGeometry> withoutOutlines(const QTransform& transform, const TextFormat& format,
                                                         const TextArc& arc);
    ElementGeometryPtr copyWithTabs(const GeometryTabs& tabs) const override;
    Ptr mapped(const QTransform& t, const TextArc& arc, const GeometryTabs& tabs) const;
    void updateGlyphs(const GeometryTabs& tabs);
    void finish(QList<SnapPoint> snapPoints, GeometryTabs tabs);
    QList<SnapPoint> arcSnapPoints() const;
    QList<SnapPoint> renderedBaselineSnapPoints() const;

    QTransform m_transform;
    TextFormat m_format;
    TextArc m_arc;
    QList<QPolygonF> m_outlines;
    bool m_rendered = false;
};

/// Null for any other kind. Valid while the caller holds the geometry.
const TextGeometry* asTextGeometry(const ElementGeometryPtr& geometry);
