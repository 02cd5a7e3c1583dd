/*
 * Checks clipping to an axis-aligned box, where strokes are cut into open pieces and outlines are
 * cut as areas that stay closed. Hand-made strokes cover the border cases; random strokes over a
 * grid of tiles then show that the pieces add up to the whole.
 */
#include "Checks.h"

using doctest::Approx;

namespace {
const Bounds2d tile({0, 0}, {10, 10});
}

TEST_CASE("strokes are cut at the border and keep their direction")
{
    struct Case {
        CPolyline2d stroke;
        CPolyline2d piece;
    };
    for (const auto& [stroke, piece] : {
             // Touching a corner from outside leaves nothing, while a stroke that starts on the
             // border and leaves keeps that one point. The last ring is cut on its right side; its
             // two pieces are joined where the ring starts, so (5, 2) appears twice.
             Case{{{-5, 5}, {5, 5}, {5, 15}, {5, 20}}, {{0, 5}, {5, 5}, {5, 10}}},
             Case{{{-5, 5}, {15, 5}}, {{0, 5}, {10, 5}}},
             Case{{{-5, -5}, {15, 15}}, {{0, 0}, {10, 10}}},
             Case{{{-5, -5}, {5, 5}}, {{0, 0}, {5, 5}}},
             Case{{{10, 5}, {15, 5}}, {{10, 5}}},
             Case{{{-5, 5}, {5, 15}}, {}},
             Case{shapes::rectangle(2, 2, 6, 6), shapes::rectangle(2, 2, 6, 6)},
             Case{shapes::rectangle(5, 2, 10, 6), {{10, 8}, {5, 8}, {5, 2}, {5, 2}, {10, 2}}},
         }) {
        shapes::Outlines list{stroke};
        // Empty bounds leave the list as it is.
        Bounds2d().ClipPolylines(list);
        tile.ClipPolylines(list);
        REQUIRE(list.size() == (piece.IsEmpty() ? 0 : 1));
        if (!list.empty())
            CHECK(samePoints(list[0], piece));
    }

    std::vector<CPolyline> ramp{{{-5, 5, 0}, {15, 5, 20}}};
    tile.ClipPolylines(ramp);
    // Height is interpolated at the cut: x = 0 is a quarter of the way from -5 to 15, so z is 5.
    CHECK(samePoints(ramp.at(0), {{0, 5, 5}, {10, 5, 15}}));
}

TEST_CASE("a corner is one crossing, and the first crossing is the one nearer the end")
{
    Point2d first, second;
    CHECK(tile.EdgeCrossings({-5, 5}, {5, 15}, first, second) == 1);
    REQUIRE(tile.EdgeCrossings({-5, -5}, {15, 15}, first, second) == 2);
    CHECK(first == Point2d(10, 10));
    CHECK(second == Point2d(0, 0));
}

TEST_CASE("strokes clipped to a grid of tiles keep their length and direction")
{
    constexpr double side = 0.7;
    std::mt19937 random(5);
    for (int round = 0; round < 300; ++round) {
        CPolyline2d stroke = scribble(random, 2, 6.0, round % 2 == 0);
        const Point2d direction = stroke.Last() - stroke.First();
        if (direction.x == 0 || direction.y == 0)
            continue; // a stroke on a border belongs to both tiles
        stroke.Scale(side);

        double length = 0;
        // The 6 by 6 tiles cover the square that the scaled points come from, with i % 6 as column
        // and i / 6 as row.
        for (int i = 0; i < 36; ++i) {
            shapes::Outlines pieces{stroke};
            const Point2d corner(i % 6, i / 6);
            Bounds2d(corner * side, (corner + Point2d(1, 1)) * side).ClipPolylines(pieces);
            for (const CPolyline2d& piece : pieces)
                length += (piece.Last() - piece.First()).Dot(direction) / direction.Length();
        }
        REQUIRE(length == Approx(stroke.Length()));
    }
}

TEST_CASE("outlines are clipped as areas")
{
    shapes::Outlines outlines{shapes::rectangle(5, 2, 10, 6), shapes::rectangle(20, 0, 1, 1)};
    tile.ClipRegions(outlines);
    REQUIRE(outlines.size() == 1);
    CHECK(outlines[0].IsClosed());
    // The part inside spans x from 5 to 10 and y from 2 to 8, so its area is 5 * 6.
    CHECK(outlines[0].SignedArea() == 30);
}
