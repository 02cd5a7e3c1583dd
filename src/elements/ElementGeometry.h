#pragma once

#include "cad2d/path.h"
#include "elements/GeometryTab.h"
#include "elements/SnapPoint.h"
#include "geometry/CPolyline2d.h"

#include <QJsonObject>
#include <QMetaType>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <memory>
#include <vector>

class ElementGeometry;
using ElementGeometryPtr = std::shared_ptr<const ElementGeometry>;

/// The shape of a design element, in millimetres with the y axis up.
///
/// A geometry never changes, so any thread may read it. An edit returns a new geometry, with the tabs carried along
/// and fitted to the new outline; where it returns the same pointer, nothing changed. Geometries exist only inside
/// shared pointers: make them with the kinds' static makers.
class ElementGeometry : public std::enable_shared_from_this<const ElementGeometry> {
public:
    ElementGeometry(const ElementGeometry&) = delete;
    ElementGeometry& operator=(const ElementGeometry&) = delete;
    virtual ~ElementGeometry();

    /// "circle", "line", "path", "rectangle", "regular_polygon" or "text".
    virtual const char* typeName() const = 0;
    /// The kind's own keys and "tabs"; elementToJson adds the type name.
    virtual QJsonObject toJson() const = 0;

    /// A kind that cannot express the result in its own parameters returns a PathGeometry, here and in the edits below.
    virtual ElementGeometryPtr transformed(const QTransform& t) const = 0;
    virtual ElementGeometryPtr translated(const QPointF& offset) const;
    /// Counter-clockwise.
    virtual ElementGeometryPtr rotated(double degrees, const QPointF& center) const;
    virtual ElementGeometryPtr scaled(double sx, double sy, const QPointF& origin) const;
    virtual ElementGeometryPtr scaledUniform(double s, const QPointF& origin) const;
    /// About the shape's own centre: left-right when `horizontal`, else top-bottom.
    virtual ElementGeometryPtr mirrored(bool horizontal) const;
    /// Keeps the centre and, except for a rectangle, the proportions. Itself when there is no size to scale.
    virtual ElementGeometryPtr scaledToWidth(double width) const;
    virtual ElementGeometryPtr scaledToHeight(double height) const;
    /// The same outline and tabs as a PathGeometry; null for text.
    virtual ElementGeometryPtr toPathGeometry() const = 0;

    const GeometryTabs& tabs() const { return m_tabs; }
    virtual ElementGeometryPtr withoutTabs() const;
    /// Itself when it neither has tabs nor is given any.
    ElementGeometryPtr withTabs(const GeometryTabs& tabs) const;

    QRectF boundingRect() const { return m_boundingRect; }
    virtual double width() const;
    virtual double height() const;
    /// The distance to the outline, not to the enclosed area; -1 when there is no outline.
    virtual double distanceTo(const QPointF& p) const = 0;

    /// The number of sub-outlines: 1 for every kind but text.
    virtual int polylineCount() const;
    /// One sub-outline, flattened to within 0.001 mm.
    virtual CPolyline2d polyline(int index, bool& closed) const = 0;
    /// Appends every sub-outline of two or more points; closed ones end on their first point.
    void appendPolylines(std::vector<CPolyline2d>& out) const;
    virtual std::vector<path> paths() const = 0;
    /// The first of paths(), or an empty path.
    path firstPath() const;
    /// Whether the outline has free ends: a line, or a path that is not closed.
    virtual bool isOpen() const;

    QPainterPath toPainterPath() const { return m_painterPath; }
    const QPainterPath& painterPath() const { return m_painterPath; }
    /// The free ends that the view marks; only an open path has them.
    virtual QPolygonF endPoints() const;
    /// Appends the centre of a circle, rectangle or regular polygon, where the view also accepts a click.
    virtual void appendCenterPoints(QPolygonF& out) const;

    SnapPoint nearestSnapPoint(const QPointF& p) const;
    void appendSnapPoints(QList<SnapPoint>& out) const;

    /// The SVG elements that draw the outline mapped through `t`.
    virtual QString toSvg(const QTransform& t) const = 0;

protected:
    ElementGeometry() = default;

    ElementGeometryPtr sharedFromThis() const { return shared_from_this(); }
    /// A new geometry of the same shape that carries `tabs`.
    virtual ElementGeometryPtr copyWithTabs(const GeometryTabs& tabs) const = 0;
    /// For constructors only. The tabs must already be fitted to the outline.
    void setCaches(QPainterPath painterPath, QList<SnapPoint> snapPoints, GeometryTabs tabs);

private:
    ElementGeometryPtr scaledFromTo(double size, double newSize) const;

    QPainterPath m_painterPath;
    QRectF m_boundingRect;
    QList<SnapPoint> m_snapPoints;
    GeometryTabs m_tabs;
};

/// The geometry of the kind named by the key "geometryType"; null when the kind is unknown, the object unreadable, or
/// a number in it or in the outline it makes lies outside the coordinate range.
ElementGeometryPtr geometryFromJson(const QJsonObject& json);
/// The same for a type name that is stored apart from the object.
ElementGeometryPtr geometryFromJson(const QString& typeName, const QJsonObject& json);

/// False only for an open PathGeometry: unlike in ElementGeometry::isOpen, a line counts as closed.
bool isClosedGeometry(const ElementGeometryPtr& geometry);

Q_DECLARE_METATYPE(ElementGeometryPtr)
