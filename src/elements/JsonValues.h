#pragma once

// The JSON forms of the design's value types. A point is [x, y]. Readers take 0 for whatever is missing or no number.

#include "geometry/CPolyline2d.h"
#include "geometry/Point2d.h"

#include <QJsonArray>
#include <QList>
#include <QPolygonF>
#include <QTransform>

QJsonArray pointToJson(const Point2d& point);
QJsonArray pointToJson(const QPointF& point);
Point2d pointFromJson(const QJsonArray& json);

QJsonArray polygonToJson(const QPolygonF& polygon);
QPolygonF polygonFromJson(const QJsonArray& json);
QJsonArray polylineToJson(const CPolyline2d& polyline);

QJsonArray intListToJson(const QList<int>& values);
QList<int> intListFromJson(const QJsonArray& json);

/// The nine matrix entries, row by row.
QJsonArray transformToJson(const QTransform& t);
/// Always sets `out`; true only when all nine entries were numbers.
bool transformFromJson(const QJsonArray& json, QTransform& out);
