#include "machining/DropCutter.h"
#include "machining/ClObject.h"

#include <doctest/doctest.h>

#include <random>

using doctest::Approx;

namespace {

constexpr double Floor = -100.0;

const kr::drop_cutter cutters[] = {
    {2, 2, 0, 5, 2, 0},     // flat
    {2, 2, 2, 5, 2, 0.3},   // ball, leaving stock
    {2, 2, 0.7, 5, 2, 0},   // bull nose
    {2, 0, 0, 2, 2, 0},     // sharp vee
    {2, 0.5, 0, 1, 2, 0},   // vee with a flat tip
    {1, 1, 1, 1.5, 2.5, 0}, // ball on a wide shaft
};

double dropOnPieces(const kr::drop_cutter& cutter, const std::array<Point, 3>& corners)
{
    Point cl(0, 0, Floor);
    cutter.DropOnTriangle(cl, corners[0], corners[1], corners[2]);
    for (int i = 0; i < 3; ++i) {
        cutter.DropOnVertex(cl, corners[i]);
        cutter.DropOnSegment(cl, corners[i], corners[(i + 1) % 3], 1e-8);
    }
    return cl.z;
}

double dropOnSamples(const kr::drop_cutter& cutter, const std::array<Point, 3>& corners)
{
    constexpr int steps = 250;
    const auto& [a, b, c] = corners;
    Point cl(0, 0, Floor);
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; i + j <= steps; ++j)
            cutter.DropOnVertex(cl, a + (b - a) * i / steps + (c - a) * j / steps);
    }
    return cl.z;
}

} // namespace

TEST_CASE("a cutter rests on a triangle where it rests on the triangle's points")
{
    std::mt19937 random(7);
    const auto coordinate = [&] { return static_cast<double>(random() % 8000) / 1000.0 - 4.0; };
    for (int i = 0; i < 60; ++i) {
        std::array<Point, 3> corners;
        for (Point& corner : corners)
            corner = Point{coordinate(), coordinate(), i % 10 == 0 ? 1.0 : coordinate()};
        for (const kr::drop_cutter& cutter : cutters) {
            INFO("triangle ", i, ", cutter ", (&cutter - cutters));
            const double sampled = dropOnSamples(cutter, corners);
            const double exact = dropOnPieces(cutter, corners);
            CHECK(exact >= sampled - 1e-4);
            if (sampled != Floor)
                CHECK(exact <= sampled + 0.15);
        }
    }
}

TEST_CASE("the cutter's underside has the shape of its kind")
{
    CHECK(cutters[0].HeightAt(2.0) == 0.0);
    CHECK_FALSE(cutters[0].HeightAt(2.01));
    CHECK(*cutters[1].HeightAt(1.2) == Approx(0.4));
    CHECK(*cutters[3].HeightAt(1.5) == Approx(1.5));
    CHECK(*cutters[5].HeightAt(2.0) == Approx(1.5));
    CHECK(cutters[5].GetWideningHeight() == Approx(1.5));
    CHECK(cutters[0].StepForTolerance(0.0) == Approx(0.5 * std::sqrt(0.004 - 1e-6)));
    CHECK(cutters[3].StepForTolerance(0.01) == Approx(0.01));
}

TEST_CASE("a sharp tip meets an edge right under it, and degenerate pieces meet nothing")
{
    Point cl(0, 0, Floor);
    CHECK_FALSE(cutters[0].DropOnSegment(cl, {0, 0, 1}, {0, 0, 1}, 1e-8));
    CHECK_FALSE(cutters[0].DropOnTriangle(cl, {-1, 0, 0}, {0, 0, 1}, {1, 0, 2}));
    CHECK_THROWS_AS(kr::cl_line({}, {}, {}, 1e-8), const char*);
    CHECK(cutters[3].DropOnSegment(cl, {-4, 0, 0}, {4, 0, 2}, 1e-8));
    CHECK(cl.z == Approx(1.0));
}

TEST_CASE("surface pieces know the boxes that they meet")
{
    const Point2d min(0, 0);
    const Point2d max(1, 1);
    const auto line = [](Point a, Point b) { return kr::cl_line(a, b, {0, 0, 1}, 1e-8); };
    CHECK(line({-1, 0.5, 0}, {2, 0.6, 1}).OverlapsXY(min, max));
    CHECK(line({0, 2, 0}, {2, 0, 0}).OverlapsXY(min, max));
    CHECK_FALSE(line({0, 2.1, 0}, {2.1, 0, 0}).OverlapsXY(min, max));

    const kr::cl_triangle around({-9, -9, 0}, {9, -9, 1}, {0.5, 9, 2});
    CHECK(around.OverlapsXY(min, max));
    CHECK(around.IsNearXY({0, 0}, 0.0));
    CHECK_FALSE(around.IsNearXY({0, -9.2}, 0.1));
    CHECK_FALSE(around.OverlapsXY({10, 0}, {11, 1}));
    CHECK(around.IsEqual(kr::cl_triangle({0.5, 9, 2}, {-9, -9, 0}, {9, -9, 1})));
    CHECK_FALSE(around.IsEqual(kr::cl_obj_point({0, 0, 0})));
}
