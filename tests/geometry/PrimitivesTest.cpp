#include "Checks.h"
#include "foundation/fnv_hash.h"
#include "geometry/BoxIndex.h"
#include "geometry/PointGrid.h"
#include "geometry/PointIndex2d.h"
#include "geometry/Segments.h"
#include "geometry/Trianglef.h"

#include <string>

using doctest::Approx;

TEST_CASE("points are equal by distance, and not-a-number is neither equal nor unequal")
{
    CHECK(Point2d() == Point2d(1e-5, 0));
    CHECK(Point2d() != Point2d(8e-6, 8e-6));
    CHECK(Point(0, 0, 1e-7) == Point());
    CHECK_FALSE(Point(0, 0, 1e-7).IsExactlyEqual(Point()));
    CHECK_FALSE(Point2d(NAN, 0) == Point2d());
    CHECK_FALSE(Point2d(NAN, 0) != Point2d());
}

TEST_CASE("vectors scale to unit length and turn counter-clockwise")
{
    Point2d v(3, 4);
    CHECK(v.MakeUnit());
    CHECK(v == Point2d(0.6, 0.8));
    CHECK_FALSE(Point().Normalize());
    CHECK_THROWS_AS(Point2d().MakeUnit(), const char*);
    CHECK_THROWS_AS(Pointf().MakeUnit(), const char*);

    Point p(1, 0, 5);
    p.RotateZ(90);
    CHECK(p == Point(0, 1, 5));
    CHECK(Point(0, 1, 0).RotatedX(std::numbers::pi / 2) == Point(0, 0, 1));
    CHECK(RotatePoint({2, 1}, {1, 1}, 90) == Point2d(1, 2));
}

TEST_CASE("a facet needs three distinct vertices off one line")
{
    CHECK(Trianglef{{Pointf(0, 0, 0), Pointf(1, 0, 0), Pointf(0, 1, 0)}}.IsValid());
    CHECK_FALSE(Trianglef{{Pointf(0, 0, 0), Pointf(1, 0, 0), Pointf(2, 0, 0)}}.IsValid());
    CHECK_FALSE(Trianglef{{Pointf(0, 0, 0), Pointf(5e-6f, 0, 0), Pointf(0, 1, 0)}}.IsValid());
}

TEST_CASE("lines, segments and triangles meet where they should")
{
    Point2d p;
    double s = 0, t = 0;
    REQUIRE(IntersectSegments2d({0, 0}, {1, 0}, {3, -1}, {3, 1}, p, &s, &t));
    CHECK(p == Point2d(3, 0));
    CHECK(s == Approx(3));
    CHECK(t == Approx(0.5));
    CHECK_FALSE(IntersectSegments2d({0, 0}, {1, 0}, {0, 1}, {1, 1}, p));

    CHECK(PointSegmentDistance2d({0, 0}, {2, 0}, {-1, 1}, &p, &t) == Approx(std::sqrt(2)));
    CHECK(t == 0.0);
    CHECK(std::isnan(PointSegmentDistance3d({1, 1, 1}, {1, 1, 1}, {})));

    Point hit;
    REQUIRE(LineNearestToZAxis({-1, 2, 0}, {3, 2, 8}, hit, t));
    CHECK(hit == Point(0, 2, 2));
    CHECK_FALSE(LineNearestToZAxis({1, 1, 0}, {1, 1, 5}, hit, t));

    const auto pierces = [&](double x, double y, double endZ) {
        return IntersectSegmentTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {x, y, 1}, {x, y, endZ}, hit);
    };
    CHECK(pierces(0.2, -0.00005, 0.00005));
    CHECK_FALSE(pierces(0.2, 0.2, 0.01));
    CHECK_FALSE(pierces(0.6, 0.6, -1));
    CHECK(hit == Point(0.6, 0.6, 0));
}

TEST_CASE("boxes grow, touch, and differ in what an empty one contains")
{
    kr::Bounds box({3, -1, 2}, {1, 4, 2});
    box.Include(kr::Bounds());
    box.ExpandXY(1);
    CHECK(box == kr::Bounds({0, -2, 2}, {4, 5, 2}));
    CHECK(kr::Bounds() != kr::Bounds({}, {}));
    CHECK_FALSE(kr::Bounds().ContainsXY({}));
    CHECK(Bounds2d().Contains(7, 7));

    const Bounds2d unit({1, 1}, {0, 0});
    CHECK(unit.Overlaps({{1, 0}, {2, 1}}));
    CHECK_FALSE(unit.Overlaps({{1.001, 0}, {2, 1}}));
    CHECK_FALSE(unit.Overlaps({}));
}

TEST_CASE("the box index and the point grid find what a plain search finds")
{
    std::mt19937 random(1);
    const CPolyline2d points = scribble(random, 400, 30.0, true);
    std::vector<Bounds2d> boxes;
    kr::PointGrid grid(2.0);
    for (int i = 0; i < points.Size(); ++i) {
        boxes.emplace_back(points[i], points[i] + Point2d(i % 7, i % 3));
        grid.Add(points[i], i);
    }
    const kr::BoxIndex index(boxes);

    for (int query = 0; query < points.Size(); ++query) {
        std::vector<int> overlapping, near;
        for (int i = 0; i < points.Size(); ++i) {
            if (boxes[i].Overlaps(boxes[query]))
                overlapping.push_back(i);
            if (points[i].Distance(points[query]) <= 2.0)
                near.push_back(i);
        }
        REQUIRE(index.Overlapping(boxes[query]) == overlapping);
        REQUIRE(grid.Near(points[query]) == near);
    }
}

TEST_CASE("the point index keeps the first point of each cell")
{
    PointIndex2d index(1e-4, 500);
    CHECK(index.Add({4e-5, 0}) == 0);
    CHECK(index.Add({1e-5, 2e-5}) == 0);
    CHECK(index.Add({6e-5, 0}) == 1);
    CHECK(index.points[0].x == 4e-5);
}

TEST_CASE("a polyline is hashed as its count and its coordinates")
{
    kr::fnv_hash geometry, numbers;
    geometry.Add(CPolyline2d{{1, 2}});
    geometry.Add(Point(3, 4, 5));
    numbers.Add(std::int64_t{1});
    for (const double value : {1.0, 2.0, 3.0, 4.0, 5.0})
        numbers.Add(value);
    CHECK(geometry.value == numbers.value);
}
