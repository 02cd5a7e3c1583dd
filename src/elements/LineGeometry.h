/*
 * Describes a geometry defined by two end points and handed out as a shared pointer to const, with
 * edits returning new objects.
 */
#pragma once

#include "elements/OutlineGeometry.h"

/// A single straight segment. It stays a line under every edit.
class LineGeometry final : public OutlineGeometry {
public:
    using Ptr = std::shared_ptr<const LineGeometry>;

    static Ptr create(const Point2d& start, const Point2d& end, const GeometryTabs& tabs = {});
    static Ptr fromJson(const QJsonObject& json);

    // Public because std::make_shared in create has to reach it. Use create, since transformed
    // relies on shared ownership through sharedFromThis.
    LineGeometry(const Point2d& start, const Point2d& end, const GeometryTabs& tabs);

    const Point2d& start() const { return m_start; }
    const Point2d& end() const { return m_end; }

    const char* typeName() const override { return "line"; }
    QJsonObject toJson() const override;
    ElementGeometryPtr transformed(const QTransform& t) const override;
    ElementGeometryPtr translated(const QPointF& offset) const override;
    double distanceTo(const QPointF& p) const override;
    bool isOpen() const override { return true; }
    QString toSvg(const QTransform& t) const override;

private:
    ElementGeometryPtr copyWithTabs(const GeometryTabs& tabs) const override;
    Ptr mapped(const QTransform& t) const;

    // The base's node path is built from these same two points, so changing them after
    // construction would make the two disagree.
    Point2d m_start;
    Point2d m_end;
};
