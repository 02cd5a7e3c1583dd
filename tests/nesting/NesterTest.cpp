/*
 * Tests nesting at two levels: placing parts in a given order and rotation, and the full search
 * that prepares a first layout and improves it by iterations. Parts go in through a nester that
 * starts them away from the sheet, and results are checked by mapping the original outlines
 * through the returned transforms. That makes the overlap check independent of the simplified
 * polygons used for placing. A fixed seed keeps the searches repeatable.
 */
#include "nesting/Nester.h"

#include "foundation/progress.h"
#include "geometry/Booleans.h"
#include "nesting/Placement.h"
#include "nesting/Preparation.h"
#include "support/NestShapes.h"

#include <doctest/doctest.h>

#include <numeric>
#include <random>

namespace {

using namespace micronest;
using doctest::Approx;

/// With the parts off the sheet, so that where they lie is no result.
struct FilledNester : Nester {
    FilledNester(const std::vector<shapes::Outlines>& parts, const NestOptions& options, double side)
    {
        setOptions(options);
        for (shapes::Outlines outlines : parts) {
            for (CPolyline2d& outline : outlines)
                outline.Translate({-500, -500});
            // The first outline is the part and all others are its holes, so every entry needs at
            // least one outline, even an empty one.
            addPart({outlines.front(), {outlines.begin() + 1, outlines.end()}});
        }
        setSheet(shapes::rectangle(0, 0, side, side));
    }
};

// The area that a placed part really covers: its outline and holes are mapped by the same
// transform, and the holes are then taken out. A part lying in another's hole thus does not count
// as overlapping.
Paths64 material(const NestPart& part)
{
    const auto nested = [&](CPolyline2d outline) {
        for (Point2d& p : outline)
            p = mapPoint(part.transform, p);
        return toPath(outline);
    };
    Paths64 holes;
    for (const CPolyline2d& hole : part.holes)
        holes.push_back(nested(hole));
    return kr::Subtract({nested(part.outline)}, holes, kr::NonZero);
}

void checkAllPlacedApart(const std::vector<NestPart>& parts)
{
    // Without parts the loop below would pass without checking anything.
    REQUIRE(!parts.empty());
    Paths64 taken;
    for (const NestPart& part : parts) {
        CHECK(part.placed);
        // Each part is tested against the union of all earlier ones, which covers every pair
        // without comparing them one by one.
        CHECK(!kr::Overlaps(taken, material(part)));
        taken = kr::Union(taken, material(part));
    }
}

} // namespace

TEST_CASE("squares fill the sheet from its lower left corner, and one that is too large is passed over")
{
    const Path64 square = toPath(shapes::square({}, 10));
    NestProblem problem{{square, toPath(shapes::square({}, 30)), square, square}, {}, {}};
    problem.cache.build(toPath(shapes::rectangle(0, 0, 25, 100)), problem.parts, {}, 1, false);

    // Parts are placed in the order 3, 1, 0, 2. Part 1 is 30 wide and cannot fit in 25, but the
    // parts after it still get their turn. Positions are those of the centres, in thousandths of a
    // millimetre, and a third square in the first row would end at 30, so part 2 starts the next
    // row.
    const PlacementSolution solution = *placeParts({3, 1, 0, 2}, {0, 0, 0, 0}, problem);
    const auto position = [&](int part) { return Point64(solution.placements[part].x, solution.placements[part].y); };
    CHECK(position(3) == Point64(5000, 5000));
    CHECK(position(0) == Point64(15000, 5000));
    CHECK(position(2) == Point64(5000, 15000));
    CHECK(!solution.placements[1].placed);
    CHECK(solution.fitness == Approx(3000 + 0.75 * 500));

    const auto killed = kr::progress::Create();
    killed->Kill();
    // A killed progress gives no solution at all, rather than a partial one.
    CHECK(!placeParts({0}, {0, 0, 0, 0}, problem, killed.get()));
}

TEST_CASE("on a roomy sheet rounding costs no part its place")
{
    // The problem and its cache both get 8 rotations, to match the indices 0 to 7 drawn below.
    NestProblem problem{{}, {}, {}, 8};
    for (int copy = 0; copy < 3; ++copy) {
        for (const shapes::Outlines& part : shapes::nestParts())
            problem.parts.push_back(simplified(inflated(toPath(part.front()), 3.0), 0.1));
    }
    problem.cache.build(toPath(shapes::rectangle(0, 0, 500, 5000)), problem.parts, {}, 8, false);

    std::mt19937 random(1);
    std::vector<int> order(problem.parts.size());
    std::vector<int> rotation(order.size());
    std::iota(order.begin(), order.end(), 0);
    for (int round = 0; round < 40; ++round) {
        std::ranges::shuffle(order, random);
        std::ranges::generate(rotation, [&] { return int(random() % 8); });
        // Random orders and rotations put many different edges together. The sheet has ample
        // length, so any part left out would be lost to coordinates rounded to the grid, not to a
        // lack of room.
        CHECK(placeParts(order, rotation, problem)->placedCount == std::ssize(order));
    }
}

TEST_CASE("the search only improves, never overlaps parts, and repeats for a seed")
{
    const auto run = [] {
        FilledNester nester(shapes::nestParts(), {.spacing = 2, .rotations = 8, .allowHoles = true, .seed = 7}, 300);
        REQUIRE(nester.prepare(nullptr));
        const float first = nester.bestRatio();
        for (int i = 0; i < 8; ++i) {
            const float before = nester.bestRatio();
            const bool improved = nester.runIteration(nullptr);
            // The returned flag must agree with the ratio: strictly higher after an improvement,
            // and exactly the same otherwise.
            CHECK((improved ? nester.bestRatio() > before : nester.bestRatio() == before));
        }
        CHECK(nester.bestRatio() > first);
        checkAllPlacedApart(nester.placements());
        return nester.bestRatio();
    };
    // Compares the floats exactly, so two runs with one seed must take the same steps.
    CHECK(run() == run());
}

TEST_CASE("both lobes of a self-crossing outline are kept clear")
{
    // The edges cross near (26.7, 22.2), and the two lobes wind in opposite directions. Code that
    // trusts the winding would take one lobe for empty and let the small squares settle there.
    const CPolyline2d bowtie{{0, 0}, {60, 50}, {60, 0}, {0, 40}, {0, 0}};
    std::vector<shapes::Outlines> parts(12, {shapes::square({}, 12)});
    parts.push_back({bowtie});
    for (const double spacing : {0.0, 4.0}) {
        // Nothing of the outline may stick out of its inflated form, not even when it is inflated
        // by zero.
        CHECK(!hasArea(kr::Subtract({toPath(bowtie)}, {inflated(toPath(bowtie), spacing / 2.0)}, kr::NonZero)));
        FilledNester nester(parts, {.spacing = spacing, .seed = 1}, 120);
        REQUIRE(nester.prepare(nullptr));
        checkAllPlacedApart(nester.placements());
    }
}

TEST_CASE("a hole takes a part only when that is allowed and the spacing leaves room")
{
    // Half the spacing goes to each side. At 6 the disc grows to 18 and the hole shrinks to 22, so
    // it fits; at 11 they become 20.5 and 19.5, and it does not.
    const std::vector<shapes::Outlines> parts{{shapes::disc({}, 40), shapes::disc({}, 25)}, {shapes::disc({}, 15)}};
    for (const auto& [allowHoles, spacing, inHole] :
         {std::tuple{true, 6.0, true}, {false, 6.0, false}, {true, 11.0, false}}) {
        FilledNester nester(parts, {.spacing = spacing, .allowHoles = allowHoles, .seed = 1}, 300);
        REQUIRE(nester.prepare(nullptr));
        // Both parts were drawn around the origin and moved by -500, so mapping that point gives
        // their centres on the sheet.
        const auto centre = [&](int part) { return mapPoint(nester.placements().at(part).transform, {-500, -500}); };
        CHECK((centre(0).Distance(centre(1)) < 25) == inHole);
    }
}

TEST_CASE("parts stay where they lie unless the search does better")
{
    Nester nester;
    nester.setOptions({.spacing = 0, .populationSize = 1});
    nester.addPart({.outline = shapes::rectangle(40, 40, 10, 10), .id = 5});
    nester.setSheet(shapes::rectangle(0, 0, 100, 100));
    REQUIRE(nester.prepare(nullptr));
    CHECK(!nester.runIteration(nullptr));
    // The part already lies on the sheet and the iteration finds nothing better, so its transform
    // must be exactly the identity.
    CHECK(nester.placements().at(0).transform == IdentityMatrix);
    CHECK(nester.placements().at(0).id == 5);
    CHECK(nester.nfpUsage() == 0.25);
}

TEST_CASE("there is no result without parts, without room, or after a cancelled preparation")
{
    Nester empty;
    CHECK(!empty.prepare(nullptr));
    CHECK(!empty.runIteration(nullptr));

    FilledNester tooLarge({{shapes::square({}, 200)}}, {}, 100);
    // Preparation succeeds even though nothing fits, so success alone does not mean that there are
    // placements.
    CHECK(tooLarge.prepare(nullptr));
    CHECK(tooLarge.placements().empty());

    FilledNester cancelled(shapes::nestParts(), {}, 500);
    const auto progress = kr::progress::Create();
    progress->Kill();
    CHECK(!cancelled.prepare(progress));
    CHECK(!cancelled.isReady());
}

TEST_CASE("outlines without area do no harm")
{
    for (const double spacing : {0.0, 4.0}) {
        // A single point, a line there and back, and an empty outline surround one real square. It
        // is looked up at index 2, so the parts without area must keep their places in the result.
        FilledNester nester({{{{1, 1}}}, {{{0, 0}, {20, 0}, {0, 0}}}, {shapes::square({}, 10)}, {CPolyline2d()}},
                            {.spacing = spacing, .seed = 1}, 100);
        REQUIRE(nester.prepare(nullptr));
        CHECK(nester.placements().at(2).placed);
    }
}
