/*
 * Checks region sets, point chaining and circle recognition against values worked out by hand. The
 * helpers turn plain shapes and float points into the types under test. The chaining helper also
 * checks the returned flag, then hands back plain points so that whole chains can be compared with
 * ==.
 */
#include "foundation/progress.h"
#include "machining/CircleRecognition.h"
#include "machining/MachineRegion.h"
#include "machining/PathChainer.h"
#include "support/Shapes.h"

#include <doctest/doctest.h>

using doctest::Approx;
using namespace shapes;

namespace {

MachineRegion::Polylines region(const Outlines& boundaries, Outlines islands)
{
    MachineRegion::Polylines set;
    for (const CPolyline2d& boundary : boundaries)
        set.boundaries.push_back(boundary.ToPointfList());
    // Each island is reversed in place, hence the parameter by value, so that it runs against the
    // direction in which it was drawn.
    for (CPolyline2d& island : islands) {
        island.Reverse();
        set.islands.push_back(island.ToPointfList());
    }
    return set;
}

std::vector<std::vector<Point>> chain(const std::vector<Pointf>& cloud, double distance, bool allJoined)
{
    PathChainer::Points points(cloud.begin(), cloud.end());
    std::vector<PathChainer::Points> chains;
    CHECK(PathChainer().Chain(points, chains, distance) == allJoined);
    std::vector<std::vector<Point>> result;
    for (const auto& found : chains) {
        CPolyline polyline;
        cam::ToPolyline(found, polyline);
        result.push_back(polyline.Points());
    }
    return result;
}

} // namespace

TEST_CASE("a boundary set holds what is inside a boundary and outside the islands")
{
    auto set = region({rectangle(0, 0, 20, 20), rectangle(15, 0, 15, 20)}, {square({5, 5}, 2)});
    CHECK(set.Contains({17, 5, 0}));
    CHECK_FALSE(set.Contains({5, 5, 0}));
    CHECK_FALSE(set.Contains({35, 5, 0}));

    // The set spans x 0 to 30 and y 0 to 20, an area of 600. An operand without boundaries leaves
    // that whole, while one spanning x -5 to 10 cuts it to 10 by 20, or 200. The islands of both
    // sides are kept.
    for (const auto& [other, area] : {std::pair{region({}, {square({5, 15}, 2)}), 600.0},
                                      {region({rectangle(-5, -5, 15, 40)}, {square({5, 15}, 2)}), 200.0}}) {
        std::vector<CPolyline> boundaries;
        std::vector<CPolyline> islands;
        set.Combine(other, boundaries, islands, kr::progress::Create());
        REQUIRE(boundaries.size() == 1);
        CHECK(CPolyline2d(boundaries[0]).Area() == area);
        CHECK(islands.size() == 2);
    }

    set.Translate({10, 0, 0});
    CHECK(set.Contains({35, 5, 0}));
    CHECK_FALSE(set.Contains({15, 5, 0}));
}

TEST_CASE("a chain grows both ways from its first point, and prefers level steps")
{
    using Chains = std::vector<std::vector<Point>>;
    CHECK(chain({{2, 0, 0}, {3, 0, 0}, {0, 0, 0}, {9, 0, 0}, {4, 0, 0}, {1, 0, 0}}, 1.1, false) ==
          Chains{{{4, 0, 0}, {3, 0, 0}, {2, 0, 0}, {1, 0, 0}, {0, 0, 0}}, {{9, 0, 0}}});
    // The reach of 1.1 counts in XY, or (1, 0, 3) could never join. From (1, 0, 0) the level point
    // (1.5, 0.9, 0) wins over nearer ones at other heights, which makes it the middle of five
    // points, the third from either end.
    const Chains branching = chain({{0, 0, 0}, {1, 0, 0}, {1, 0, 3}, {2, 0, 1}, {1.5f, 0.9f, 0}}, 1.1, true);
    CHECK(branching.at(0).rbegin()[2] == Point(1.5, 0.9, 0));
}

TEST_CASE("only round, evenly drawn outlines are circles")
{
    CircleRecognition circle;
    REQUIRE(RecognizeCircle(circle, disc({3, 4}, 10, 8), 0.01));
    CHECK(circle.centre == Point2d(3, 4));
    CHECK(circle.radius == Approx(10));

    // All remaining points still lie on the circle. The gap covers 6 of 64 steps, about 34
    // degrees, less than the 45 degree chords accepted above, so only its unevenness can rule this
    // outline out.
    CPolyline2d withLongChord = disc({}, 10, 64);
    withLongChord.Points().erase(withLongChord.begin() + 3, withLongChord.begin() + 8);
    for (const CPolyline2d& other : {disc({}, 10, 4), ellipse({}, 10, 10.1), star({}, 10, 9, 8), withLongChord})
        CHECK_FALSE(RecognizeCircle(circle, other, 0.01));
}
