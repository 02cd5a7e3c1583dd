/*
 * Checks sampling, flatness and closest-point search of cubic Bezier curves against values worked
 * out by hand.
 */
#include "geometry/Bezier.h"

#include <doctest/doctest.h>

namespace {
const Point2d p0(0, 0), p1(10, 30), p2(40, 30), p3(50, 0);
}

TEST_CASE("a cubic is sampled at equal parameter steps, both ends included")
{
    const std::vector<Point2d> points = BezierSample(p0, p1, p2, p3, 5);
    REQUIRE(points.size() == 5);
    CHECK(points[0] == p0);
    // At t = 0.5 the four points weigh 1, 3, 3 and 1 eighths.
    CHECK(points[2] == (p0 + p1 * 3 + p2 * 3 + p3) / 8);
    CHECK(points[4] == p3);
    CHECK(BezierPolyline(p0, p1, p2, p3, -1).IsEmpty());
}

TEST_CASE("a cubic is flat when both control points are within the tolerance of its chord")
{
    CHECK(BezierIsFlat({0, 0}, {2, 0.5}, {6, -0.5}, {8, 0}, 0.5));
    CHECK_FALSE(BezierIsFlat({0, 0}, {2, 0.5}, {6, -0.6}, {8, 0}, 0.5));
    // The point (9, 0) is on the chord's line but 1 past its end, so distance must be measured to
    // the segment.
    CHECK_FALSE(BezierIsFlat({0, 0}, {2, 0}, {9, 0}, {8, 0}, 0.5));
    CHECK(SegmentDistanceSquared({1, 1}, {1, 1}, {4, 5}) == 25.0);
}

TEST_CASE("the closest point of a cubic is found on it and at its end")
{
    double t = -1.0;
    BezierClosestPoint(p0, p1, p2, p3, BezierPoint(p0, p1, p2, p3, 0.3), t, 15);
    CHECK(t == doctest::Approx(0.3).epsilon(1e-5));
    // The target lies beyond the end along the tangent, so t must stop at 1.
    CHECK(BezierClosestPoint(p0, p1, p2, p3, p3 + (p3 - p2), t, 15) == p3);
    CHECK(t == 1.0);
}
