/*
 * Converts points, polygons, integer lists and transforms to and from JSON arrays. Reading relies
 * on Qt's defaults: an index past the end gives an undefined value, which converts to 0, so short
 * lists give values instead of errors.
 */
#include "elements/JsonValues.h"

#include "cad2d/QtPoints.h"

#include <array>

namespace {

template <typename Points>
QJsonArray pointsToJson(const Points& points)
{
    QJsonArray json;
    for (const auto& point : points)
        json.append(pointToJson(point));
    return json;
}

} // namespace

QJsonArray pointToJson(const Point2d& point)
{
    return {point.x, point.y};
}

QJsonArray pointToJson(const QPointF& point)
{
    return {point.x(), point.y()};
}

Point2d pointFromJson(const QJsonArray& json)
{
    // [5] reads as (5, 0).
    return {json.at(0).toDouble(), json.at(1).toDouble()};
}

QJsonArray polygonToJson(const QPolygonF& polygon)
{
    return pointsToJson(polygon);
}

QPolygonF polygonFromJson(const QJsonArray& json)
{
    QPolygonF polygon;
    polygon.reserve(json.size());
    // An entry that is no array still adds the point (0, 0), so the polygon is as long as the
    // list. PathGeometry compares those lengths to match up its nodes.
    for (const QJsonValue point : json)
        polygon.append(toQPointF(pointFromJson(point.toArray())));
    return polygon;
}

QJsonArray polylineToJson(const CPolyline2d& polyline)
{
    return pointsToJson(polyline);
}

QJsonArray intListToJson(const QList<int>& values)
{
    QJsonArray json;
    for (const int value : values)
        json.append(value);
    return json;
}

QList<int> intListFromJson(const QJsonArray& json)
{
    QList<int> values;
    values.reserve(json.size());
    for (const QJsonValue value : json)
        values.append(value.toInt());
    return values;
}

QJsonArray transformToJson(const QTransform& t)
{
    return {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()};
}

bool transformFromJson(const QJsonArray& json, QTransform& out)
{
    std::array<double, 9> m{};
    bool complete = true;
    qsizetype index = 0;
    for (double& entry : m) {
        const QJsonValue value = json.at(index++);
        // The loop goes on after a bad entry, so the later ones are still read; the bad one
        // becomes 0, even on the diagonal.
        complete = complete && value.isDouble();
        entry = value.toDouble();
    }
    out = QTransform(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]);
    return complete;
}
