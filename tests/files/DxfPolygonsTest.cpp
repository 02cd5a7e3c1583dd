/*
 * Checks how DXF paths are flattened to polygons and joined, on drawings built in memory.
 */
#include "files/DxfPolygons.h"

#include <doctest/doctest.h>

#include <cmath>

namespace {

using Kind = DxfPathNode::Kind;

DxfShape line(const QString& layer, const Point2d& from, const Point2d& to)
{
    return {layer, {DxfSubpath{{{Kind::MoveTo, from}, {Kind::LineTo, to}}}}};
}

} // namespace

TEST_CASE("an S-curve, whose middle lies on its chord, is not flattened to a line")
{
    // At t = 0.5 the curve crosses its chord, so a look at the middle alone would find a straight
    // line. Its y is 30t(1 - t)(1 - 2t), which spans 10 / sqrt(3), about 5.77.
    const QPolygonF polygon = flattenSubpath({{{Kind::MoveTo, {0, 0}}, {Kind::CubicTo, {30, 0}, {10, 10}, {20, -10}}}});
    CHECK(std::abs(polygon.boundingRect().height() - 10.0 / std::sqrt(3.0)) < 0.002);
    CHECK(polygon.last() == QPointF(30, 0));
}

TEST_CASE("a flattened arc lies on its ellipse")
{
    const QPolygonF half =
        flattenSubpath({{{Kind::MoveTo, {10, 0}}, {Kind::ArcTo, {-10, 0}, {}, {}, {10, 5, 0, false, true}}}});
    // The start point and the ends of 112 chords.
    CHECK(half.size() == 1 + 112);
    for (const QPointF& point : half)
        CHECK(point.y() == doctest::Approx(5.0 * std::sqrt(1.0 - point.x() * point.x() / 100.0)));
}

TEST_CASE("DXF lines are joined across a small gap only within a layer, and blocks and wild coordinates are left out")
{
    for (const auto& [secondLayer, count] : {std::pair("A", 1), std::pair("B", 2)}) {
        DxfDrawing drawing;
        // The first two lines are 0.004 apart and make one polygon if they share a layer. The
        // other two add nothing to the count.
        drawing.root.children = {line("A", {0, 0}, {10, 0}), line(secondLayer, {10.004, 0}, {10, 10}),
                                 line("A", {50, 50}, {1e300, 0}), DxfGroup{{}, {line("A", {20, 20}, {30, 30})}}};
        CHECK(joinedPolygons(drawing).open.size() == count);
    }
}
