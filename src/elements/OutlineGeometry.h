#pragma once

#include "elements/ElementGeometry.h"

#include <mutex>

/// The common base of the kinds whose outline is a single node path: all but text.
class OutlineGeometry : public ElementGeometry {
public:
    const path& nodePath() const { return m_nodePath; }

    ElementGeometryPtr toPathGeometry() const override;
    double distanceTo(const QPointF& p) const override;
    CPolyline2d polyline(int index, bool& closed) const override;
    std::vector<path> paths() const override;
    QString toSvg(const QTransform& t) const override;

protected:
    /// The stored code of the key "behavior".
    enum class Behavior { Path = 0, Rectangle = 1, RegularPolygon = 2, Circle = 3 };

    /// For constructors only. Fits the tabs to the outline.
    void setOutline(path outline, QPainterPath painterPath, QList<SnapPoint> snapPoints, GeometryTabs tabs);
    /// The same for a shape that snaps at its centre, its nodes and the middles of its segments.
    void setOutlineAround(const Point2d& center, path outline, QPainterPath painterPath, GeometryTabs tabs);
    static QList<SnapPoint> nodeSnapPoints(const path& outline);

    /// The outline and tabs mapped through `t`, as a PathGeometry.
    ElementGeometryPtr transformedPath(const QTransform& t) const;
    /// "behavior", "tabs" and the nodes relative to `position`.
    QJsonObject outlineToJson(Behavior behavior, const Point2d& position) const;
    /// The shortest text that reads back as the same number.
    static QString svgNumber(double value);

private:
    /// Flattened on first use: most of the geometries made during a drag are only ever drawn.
    const CPolyline2d& flattened() const;

    path m_nodePath;
    mutable std::once_flag m_flattenOnce;
    mutable CPolyline2d m_flattened;
};
