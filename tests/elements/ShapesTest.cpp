/*
 * Checks the shape geometries against values that can be worked out by hand: areas, distances,
 * snap points, closing and joining, and SVG text. Several cases take a shape's polylines with
 * outlinesOf() and compare them with a closed formula. The sign of an area also gives the
 * direction: clockwise is negative, counter-clockwise positive.
 */
#include "Samples.h"

#include <numbers>

using doctest::Approx;
using std::numbers::pi;

namespace {

/// What one dogbone of radius r adds: the larger segment of its circle, less the corner that this overlaps.
double dogboneArea(double r)
{
    // The chord is 0.999 of the diameter. A right-angled corner with equal sides on a chord of 2h
    // has the area h * h, which the circle already covers. For r = 5 the segment is about 41.50
    // and the corner 24.95, so one dogbone adds about 16.55.
    const double halfChord = 0.999 * r;
    const double sweep = 2 * pi - 2 * std::asin(halfChord / r);
    return r * r * (sweep - std::sin(sweep)) / 2 - halfChord * halfChord;
}

} // namespace

TEST_CASE("each corner type has its closed-form area and runs clockwise")
{
    using enum RectangleCornerType;
    constexpr double r = 5;
    const struct {
        RectangleCornerType type;
        double addedByCorner;
        int nodes;
    } cases[] = {
        {Square, 0, 6},
        {Fillet, -r * r * (1 - pi / 4), 10},
        {Chamfer, -r * r / 2, 10},
        {FlippedFillet, -r * r * pi / 4, 10},
        {Dogbone, dogboneArea(r), 18},
        {Tee, r * r * pi / 2, 14},
    };
    for (const auto& corner : cases) {
        CAPTURE(static_cast<int>(corner.type));
        // Height and radius are negative, yet the outline expected is that of 100 by 50 with a
        // radius of 5. One fillet takes away 25 * (1 - pi / 4), about 5.37, so that rectangle
        // comes to about 4978.5.
        const auto rectangle = RectangleGeometry::create({3, 4}, 100, -50, -r, corner.type);
        const double area = -outlinesOf(rectangle).at(0).SignedArea();
        CHECK(std::abs(area - (5000 + 4 * corner.addedByCorner)) < 0.1);
        // The path holds two nodes more than the outline has segments: 4 + 2 with square corners,
        // 8 + 2 with one segment at each corner.
        CHECK(rectangle->nodePath().size() == corner.nodes);
    }
}

TEST_CASE("a corner radius is limited to half the shorter side")
{
    // The radius of 60 comes down to 25, half of 50. That leaves a 50 by 50 middle and two half
    // circles, about 4463.5 in all.
    const auto slot = RectangleGeometry::create({}, 100, 50, 60, RectangleCornerType::Fillet);
    CHECK(outlinesOf(slot).at(0).Area() == Approx(50 * 50 + pi * 25 * 25).epsilon(1e-3));
}

TEST_CASE("a regular polygon runs counter-clockwise from its rotation")
{
    const auto hexagon = RegularPolygonGeometry::create({}, 10, 6);
    CHECK(hexagon->nodePath().size() == 8);
    CHECK(hexagon->nodePath()[1].end == Point2d(5, 5 * std::sqrt(3.0)));
    CHECK(outlinesOf(hexagon).at(0).SignedArea() == Approx(150 * std::sqrt(3.0)));
}

TEST_CASE("an unusable side count or corner type is kept but has no outline")
{
    // The number itself must come back from toJson(), so that storing an undrawable shape does not
    // alter it.
    for (const int sides : {0, -3, 100'001, 2'000'000'000}) {
        const auto polygon = RegularPolygonGeometry::create({}, 10, sides);
        CHECK(outlinesOf(polygon).empty());
        CHECK(polygon->toJson()["num_sides"].toInt() == sides);
    }
    const auto rectangle = RectangleGeometry::fromJson({{"corner_type", 9}});
    CHECK(outlinesOf(rectangle).empty());
    CHECK(rectangle->toJson()["corner_type"].toInt() == 9);
}

TEST_CASE("distances are measured to the outline")
{
    const auto line = LineGeometry::create({0, 0}, {10, 0});
    for (const QPointF& point : {QPointF(5, 5), QPointF(-3, 4), QPointF(13, 4)})
        CHECK(line->distanceTo(point) == Approx(5));
    CHECK(LineGeometry::create({1, 1}, {1, 1})->distanceTo({4, 5}) == Approx(5));
    CHECK(CircleGeometry::create({}, 10)->distanceTo({0, 3}) == Approx(7));
    CHECK(RectangleGeometry::create({}, 20, 10)->distanceTo({1, 1}) == Approx(4));
}

TEST_CASE("the pointer finds centres, nodes, midpoints and ends")
{
    const auto rectangle = RectangleGeometry::fromCorners({0, 0}, {20, 10});
    CHECK(rectangle->nearestSnapPoint({9, 6}).kind == SnapKind::Center);
    CHECK(rectangle->nearestSnapPoint({1, 1}).kind == SnapKind::Node);
    CHECK(rectangle->nearestSnapPoint({9, 1}).position == QPointF(10, 0));
    CHECK(CircleGeometry::create({4, 4}, 9)->nearestSnapPoint({4, 4}).kind == SnapKind::Center);
    // The end wins although the line's middle, (5, 0), is closer, so a line offers no midpoint.
    CHECK(LineGeometry::create({0, 0}, {10, 0})->nearestSnapPoint({6, 0}).position == QPointF(10, 0));
    CHECK_FALSE(nearestSnapPoint({SnapPoint()}, {}).isValid());
}

TEST_CASE("open paths close and join only within the tolerance")
{
    // The ends lie 0.4 apart, between the two tolerances tried below.
    const auto hook = PathGeometry::fromPoints({{0, 0}, {10, 0}, {10, 10}, {0, 0.4}});
    CHECK(hook->endPoints().size() == 2);
    CHECK_FALSE(isClosedGeometry(hook));
    CHECK(hook->canClose(0.5));
    CHECK_FALSE(hook->canClose(0.3));
    CHECK_FALSE(hook->closedIfEndsMeet(0.3));

    const auto closed = hook->closedIfEndsMeet(0.5);
    REQUIRE(closed);
    CHECK(isClosedGeometry(closed));
    CHECK(closed->endPoints().isEmpty());
    CHECK_FALSE(closed->closedIfEndsMeet(0.5));

    const auto left = LineGeometry::create({0, 0}, {10, 0}, {{1, 0, {5, 0}}})->toPathGeometry();
    // This line runs towards the other one, so they meet at their last points, 0.2 apart, and one
    // has to be turned round for the join.
    const auto right = LineGeometry::create({20, 0}, {10.2, 0}, {{2, 0, {15, 0}}})->toPathGeometry();
    CHECK_FALSE(PathGeometry::joined(asPathGeometry(left), asPathGeometry(right), 0.1));
    CHECK_FALSE(PathGeometry::joined(asPathGeometry(left), nullptr, 0.3));
    const auto both = PathGeometry::joined(asPathGeometry(left), asPathGeometry(right), 0.3);
    REQUIRE(both);
    CHECK(both->width() == Approx(20));
    REQUIRE(both->tabs().size() == 2);
    CHECK(both->tabs()[1].u == 2);
}

TEST_CASE("circles and lines write their own SVG elements, without losing digits")
{
    CHECK(CircleGeometry::create({5, 5}, 10)->toSvg(QTransform::fromScale(2, -2)).toStdString() ==
          "<circle cx=\"10\" cy=\"-10\" r=\"20\" stroke=\"black\" stroke-width=\"1\" fill=\"none\" />\n");
    CHECK(LineGeometry::create({0, 0}, {1234.5678, 3})->toSvg({}).toStdString() ==
          "<line x1=\"0\" y1=\"0\" x2=\"1234.5678\" y2=\"3\" stroke=\"black\" stroke-width=\"1\" fill=\"none\" />\n");
}
