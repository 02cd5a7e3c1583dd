#pragma once

#include "elements/OutlineGeometry.h"

/// A free outline, open or closed; also what the other kinds become when an edit goes beyond their parameters.
class PathGeometry final : public OutlineGeometry {
public:
    using Ptr = std::shared_ptr<const PathGeometry>;

    static Ptr create(const path& outline, const GeometryTabs& tabs = {});
    /// Straight segments through the points, closed when the ends lie within 0.001 mm.
    static Ptr fromPoints(const std::vector<Point2d>& points);
    static Ptr fromPolyline(const CPolyline2d& polyline);
    static Ptr fromPolygon(const QPolygonF& polygon);
    /// Null when the node arrays differ in length. Straight segments are read as cubic ones.
    static Ptr fromJson(const QJsonObject& json);

    PathGeometry(const path& outline, const GeometryTabs& tabs);

    /// Whether the path is open, has three nodes or more, and its ends lie within the tolerance.
    bool canClose(double tolerance) const;
    /// The closed path; null when it is closed already or its ends do not meet.
    Ptr closedIfEndsMeet(double tolerance) const;
    /// Whether both are open paths with ends that meet. Either may be null.
    static bool canJoin(const PathGeometry* first, const PathGeometry* second, double tolerance);
    /// One path with the tabs of both; null unless canJoin.
    static Ptr joined(const PathGeometry* first, const PathGeometry* second, double tolerance);

    const char* typeName() const override { return "path"; }
    QJsonObject toJson() const override;
    /// A new object, even for the identity.
    ElementGeometryPtr transformed(const QTransform& t) const override;
    ElementGeometryPtr toPathGeometry() const override;
    bool isOpen() const override;
    QPolygonF endPoints() const override;

private:
    ElementGeometryPtr copyWithTabs(const GeometryTabs& tabs) const override;
};

/// Null for any other kind. Valid while the caller holds the geometry.
const PathGeometry* asPathGeometry(const ElementGeometryPtr& geometry);
