#pragma once

// Sample geometries, and the measurements that the element tests judge them by.

#include "cad2d/QtPoints.h"
#include "elements/CircleGeometry.h"
#include "elements/Fonts.h"
#include "elements/LineGeometry.h"
#include "elements/PathGeometry.h"
#include "elements/RectangleGeometry.h"
#include "elements/RegularPolygonGeometry.h"
#include "elements/TextGeometry.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <doctest/doctest.h>

#include <algorithm>
#include <string>

inline QJsonObject parse(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    REQUIRE(document.isObject());
    return document.object();
}

inline std::string kindOf(const ElementGeometryPtr& geometry)
{
    return geometry->typeName();
}

inline TextFormat roboto(const QString& text, double height = 10.0)
{
    REQUIRE(registerEmbeddedFonts());
    return {.font = QFont("Roboto"), .text = text, .height = height};
}

inline std::vector<CPolyline2d> outlinesOf(const ElementGeometryPtr& geometry)
{
    std::vector<CPolyline2d> outlines;
    geometry->appendPolylines(outlines);
    return outlines;
}

/// The greatest distance from a point of `a`, mapped through `t`, to the outline of `b`.
inline double strayFrom(const ElementGeometryPtr& a, const QTransform& t, const ElementGeometryPtr& b)
{
    const std::vector<CPolyline2d> outlines = outlinesOf(a);
    REQUIRE(!outlines.empty());
    double stray = 0.0;
    for (const CPolyline2d& outline : outlines) {
        const int step = 1 + outline.Size() / 20;
        for (int i = 0; i < outline.Size(); i += step)
            stray = std::max(stray, std::abs(b->distanceTo(t.map(toQPointF(outline[i])))));
    }
    return stray;
}

/// How far `actual` is from being `source` mapped through `t`, measured both ways.
inline double shapeError(const ElementGeometryPtr& source, const QTransform& t, const ElementGeometryPtr& actual)
{
    return std::max(strayFrom(source, t, actual), strayFrom(actual, t.inverted(), source));
}

/// One or more of every kind, away from the origin, each with a tab.
inline std::vector<ElementGeometryPtr> samplesWithTabs()
{
    std::vector<ElementGeometryPtr> samples = {
        CircleGeometry::create({20, 30}, 8),
        LineGeometry::create({5, 5}, {25, 12}),
        PathGeometry::fromPoints({{1, 2}, {30, 4}, {22, 19}}),
        PathGeometry::fromPoints({{1, 2}, {30, 4}, {22, 19}, {1, 2}}),
        RectangleGeometry::create({40, 10}, 30, 12),
        RectangleGeometry::create({40, 10}, 30, 12, 0, RectangleCornerType::Square, 25),
        RegularPolygonGeometry::create({-7, 9}, 11, 5, 20),
        TextGeometry::create(QTransform::fromTranslate(12, 7), roboto("Pb")),
        TextGeometry::create(QTransform::fromTranslate(12, 7), roboto("Pb"), {.enabled = true}),
    };
    for (ElementGeometryPtr& sample : samples) {
        sample = sample->withTabs({{0.5, 0, outlinesOf(sample).front().PointAtFraction(0.3)}});
        REQUIRE(sample->tabs().size() == 1);
    }
    return samples;
}
