/*
 * Checks the polygons that say where one part may lie relative to another, and the search that
 * picks a position from them. Each result is held against an independent and slower answer:
 * Clipper's Minkowski sum for the no-fit polygons, and a brute-force search for the positions. The
 * cache test covers sharing and counting of the same polygons.
 */
#include "nesting/FitPolygons.h"

#include "geometry/Booleans.h"
#include "nesting/FindPosition.h"
#include "nesting/NfpCache.h"
#include "nesting/Preparation.h"
#include "support/NestShapes.h"

#include <doctest/doctest.h>

#include <random>

namespace {

using namespace micronest;

// Uses only the outer outline of each part, grown by 3 and then thinned out, so holes play no role
// here.
Paths64 preparedParts()
{
    Paths64 parts;
    for (const shapes::Outlines& part : shapes::nestParts())
        parts.push_back(simplified(inflated(toPath(part.front()), 3.0), 0.5));
    return parts;
}

/// Every candidate tested against every obstacle.
std::optional<Point64> exhaustiveSearch(const Path64& fit, const std::vector<Obstacle>& obstacles)
{
    // Edges of the sheet's fit and of all no-fit polygons supply candidates, both points along
    // them and their crossings. Hole fits supply only their vertices.
    Paths64 outlines{fit};
    Path64 candidates;
    for (const Obstacle& obstacle : obstacles) {
        outlines.insert(outlines.end(), obstacle.noFit.begin(), obstacle.noFit.end());
        for (const Path64& hole : obstacle.holeFits)
            candidates.insert(candidates.end(), hole.begin(), hole.end());
    }
    for (auto a = outlines.begin(); a != outlines.end(); ++a) {
        for (std::size_t i = 0; i < a->size(); ++i) {
            const Point64 p = (*a)[i];
            const Point2d along = vectorBetween(p, (*a)[(i + 1) % a->size()]);
            // A fraction of 1 is left out because it is the next edge's 0.
            std::vector<double> fractions{0.0, 0.25, 0.5, 0.75};
            // Starting after a meets each pair of outlines once, which is enough since a crossing
            // is the same point on either edge.
            for (auto b = a + 1; b != outlines.end(); ++b) {
                for (std::size_t j = 0; j < b->size(); ++j) {
                    const Point2d other = vectorBetween((*b)[j], (*b)[(j + 1) % b->size()]);
                    // Solves p + t * along = q + u * other by cross products. For parallel edges
                    // the divisor is zero, and the infinity or NaN that results fails the range
                    // test below, so no fraction is added.
                    const double t = vectorBetween(p, (*b)[j]).Cross(other) / along.Cross(other);
                    const double u = vectorBetween(p, (*b)[j]).Cross(along) / along.Cross(other);
                    if (t >= 0 && t <= 1 && u >= 0 && u <= 1)
                        fractions.push_back(t);
                }
            }
            // Candidates are rounded to the integer grid, which may push a crossing slightly into
            // a polygon; the tests below then reject it.
            for (const double t : fractions)
                candidates.emplace_back(std::llround(p.X + t * along.x), std::llround(p.Y + t * along.y));
        }
    }

    // The set's order is the preference: false sorts before true, so positions in holes come
    // first, then the lowest Y, then the lowest X.
    std::set<std::tuple<bool, ClipperLib::cInt, ClipperLib::cInt>> ranked;
    for (const Point64& c : candidates) {
        bool inHole = false;
        // An obstacle blocks a candidate strictly inside its no-fit polygon, unless one of its
        // holes takes the part; touching the edge is allowed. An obstacle that is not entered
        // returns before inHole is written, so a hole found earlier stays noted.
        const auto blocks = [&](const Obstacle& obstacle) {
            if (std::ranges::none_of(obstacle.noFit, [&](const Path64& path) { return strictlyInside(c, path); }))
                return false;
            inHole = std::ranges::any_of(obstacle.holeFits, [&](const Path64& path) { return insideOrOn(c, path); });
            return !inHole;
        };
        if (insideOrOn(c, fit) && std::ranges::none_of(obstacles, blocks))
            ranked.emplace(!inHole, c.Y, c.X);
    }
    if (ranked.empty())
        return std::nullopt;
    // The tuple holds Y before X, so the two are swapped back here.
    return Point64(std::get<2>(*ranked.begin()), std::get<1>(*ranked.begin()));
}

} // namespace

TEST_CASE("a no-fit polygon is the outside of the Minkowski sum")
{
    Paths64 parts = preparedParts();
    parts.push_back(toPath(shapes::narrowNeck().front()));
    for (std::size_t a = 0; a < parts.size(); ++a) {
        for (std::size_t b = 0; b < parts.size(); ++b) {
            CAPTURE(a);
            CAPTURE(b);
            const Path64 orbiting = rotatePath(parts[b], rotationAngle(int(a + b) % 8, 8));
            Paths64 sum;
            // Sliding b around a without overlap is the sum of a and the negated b. Only its outer
            // paths are compared, and the difference may be up to half a square millimetre.
            ClipperLib::MinkowskiSum(parts[a], negatePath(orbiting), sum, true);
            const Paths64 difference = kr::Xor(noFitPolygon(parts[a], orbiting), outerPaths(sum), kr::NonZero);
            CHECK(kr::PathsArea(difference) / kr::SquareUnitsPerSquareMm < 0.5);
        }
    }
}

TEST_CASE("an inner-fit polygon holds the positions that keep a part inside, wherever its reference point lies")
{
    const Path64 sheet = toPath(shapes::rectangle(0, 0, 100, 50));
    // The part spans x 5 to 25 and y 5 to 15 from its reference point. Staying within 100 by 50
    // therefore allows x from -5 to 75 and y from -5 to 35, a rectangle of 80 by 40. A part 60
    // high finds no position.
    CHECK(kr::SameArea(innerFitPolygon(sheet, toPath(shapes::rectangle(5, 5, 20, 10))),
                       {toPath(shapes::rectangle(-5, -5, 80, 40))}));
    CHECK(innerFitPolygon(sheet, toPath(shapes::rectangle(0, 0, 20, 60))).empty());
}

TEST_CASE("the position search finds what testing every candidate finds")
{
    const Paths64 parts = preparedParts();
    const Path64 sheet = toPath(shapes::rectangle(0, 0, 300, 260));
    const Path64 ringHole = simplified(toPath(shapes::disc({}, 42)), 0.5);
    std::mt19937 random(1);
    for (int round = 0; round < 4; ++round) {
        std::vector<std::pair<Path64, Path64>> placed;
        for (int i = 0; i < 14; ++i) {
            // The fourth part of every round is forced to kind 0, the only kind recorded with a
            // hole, so that later parts can meet one whatever the random numbers give.
            const std::size_t kind = i == 3 ? 0 : random() % parts.size();
            const Path64 part = rotatePath(parts[kind], rotationAngle(int(random() % 8), 8));
            std::vector<Obstacle> obstacles;
            for (const auto& [outline, hole] : placed)
                obstacles.push_back({noFitPolygon(outline, part), innerFitPolygon(hole, part)});
            const Paths64 fit = innerFitPolygon(sheet, part);
            const auto position = findPosition(fit, obstacles, true);
            // Both searches get the same obstacles, and the agreed position becomes an obstacle
            // for the next part, so each round tests an ever fuller sheet.
            REQUIRE((position == exhaustiveSearch(fit.front(), obstacles)));
            if (position)
                placed.emplace_back(translatePath(part, *position),
                                    kind == 0 ? translatePath(ringHole, *position) : Path64());
        }
    }
}

TEST_CASE("equal parts share their polygons but are counted apart")
{
    const Path64 square = toPath(shapes::square({}, 10));
    const Paths64 holes{toPath(shapes::square({}, 5))};
    NfpCache cache =
        buildNfpCache(toPath(shapes::square({}, 100)), {square, square, square}, {holes}, 2, true, nullptr);
    // A part is never matched with itself or its own hole, and asking for that does not count as
    // use.
    CHECK(cache.noFit(1, 0, 1, 1).empty());
    CHECK(cache.holeFit(0, 0, 0, 0, 0).empty());
    CHECK(cache.usage().used == 0);

    CHECK(!cache.noFit(1, 0, 2, 1).empty());
    // Parts 1 and 2 have the same shape, so swapping them yields the same stored polygon. The
    // usage still counts two, one for each order of the parts, however often either is asked for.
    CHECK(&cache.noFit(1, 0, 2, 1) == &cache.noFit(2, 0, 1, 1));
    CHECK(cache.usage().used == 2);
    // Three parts in two rotations on the sheet, six ordered pairs of parts in four rotation
    // pairs, and one hole with two other parts in four rotation pairs: 6 + 24 + 8 = 38.
    CHECK(cache.usage().possible == 3 * 2 + 3 * 2 * 4 + 1 * 2 * 4);
    cache.clearUsage();
    CHECK(cache.usage().used == 0);
}
