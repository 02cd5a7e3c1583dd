/*
 * Runs pocketing patterns through a simulated milling of stock and measures what is left standing
 * and what is cut by mistake. Outlines go in as closed polylines, byOffsets or byRows turn them
 * into groups of centre paths, and machine makes tool moves of these and cuts a Stock with them.
 * The checks then ask the stock for its state, so they hold for whatever path order a pattern
 * picks. Later cases look at the paths themselves, at failure and cancelling, and at rest
 * machining after a larger cutter.
 */
#include "cam2d/OffsetPocket.h"
#include "cam2d/PocketRaster.h"
#include "cam2d/RampEntry.h"
#include "cam2d/RestPocket.h"
#include "foundation/Exception.h"
#include "support/Shapes.h"
#include "support/Stock.h"

#include <doctest/doctest.h>

using doctest::Approx;
using namespace shapes;

namespace {

using Groups = std::vector<std::vector<CPolyline2d>>;

// Leaves Calculate to the caller, so that the failure and cancelling case can use the same
// settings as byOffsets, which insists on success.
cam::OffsetPocket offsetPocket(const Outlines& outlines, double radius, double stepover)
{
    cam::OffsetPocket pocket;
    pocket.contours = outlines;
    pocket.radius = radius;
    pocket.stepover = stepover;
    pocket.tolerance = 0.01;
    return pocket;
}

Groups byOffsets(const Outlines& outlines, double radius, double stepover, bool conventional = false)
{
    cam::OffsetPocket pocket = offsetPocket(outlines, radius, stepover);
    pocket.conventional = conventional;
    REQUIRE(pocket.Calculate());
    return pocket.results;
}

// Failure needs no check here: PocketRaster throws kr::Exception, where OffsetPocket::Calculate
// returns false.
Groups byRows(const Outlines& outlines, double radius, double stepover, double angle = 0.0, bool reverse = false)
{
    return cam::PocketRaster(outlines, radius, stepover, angle, true, reverse, kr::progress::Create());
}

/// Cuts every path one millimetre deep, from a plunge or from a ramp.
Stock machine(const Groups& groups, const Outlines& outlines, double radius, double cell, bool ramps = false)
{
    ToolpathMoveList moves;
    for (const auto& group : groups) {
        for (const CPolyline2d& path : group) {
            // The flat path is put at the final depth, and the entry then leads from the stock's
            // top at 0 down to it.
            cam::RampEntry entry(CPolyline(path, -1.0));
            // At 90 degrees RampEntry yields an empty ramp, so the route is the cut alone and the
            // tool goes straight down at its first point.
            entry.rampAngle = ramps ? 10.0 : 90.0;
            REQUIRE(entry.Calculate(0.0, -1.0));
            // The ramp ends on the point where the cut begins, so the two join without a gap.
            const CPolyline route = entry.ramp.Append(entry.cut);
            // Stopping 0.25 above the top before the polyline starts keeps the fast approach out
            // of the stock, which cutByRapids checks.
            moves.insert(moves.end(), {MoveRapidAtClearance(route.First().x, route.First().y), MoveZ(0.25),
                                       MovePolyline{route.ToPointfList()}, MoveRetract{}});
        }
    }
    Stock stock = Stock::around(outlines, Cutter::flat(2.0 * radius), cell);
    stock.run(moves);
    return stock;
}

// An outline set as handed to the pocket, and the area that the result is measured against. The
// default for area reads drawn, so drawn must stay declared before it. The duplicate names both:
// two equal plates are drawn, and one plate is to be cleared.
struct Shape {
    std::string name;
    Outlines drawn;
    Outlines area = drawn;
};

// Sizes are chosen for the cutter of radius 1.5 in the test below: a neck of 3.2 lets its diameter
// of 3 through and one of 2.8 does not. The sliver island, 0.05 high, is thinner than a stock cell
// of 0.25, and the sliver pocket, 0.5 wide, must stay uncut.
std::vector<Shape> hardShapes()
{
    const CPolyline2d plate = rectangle(0, 0, 40, 24);
    return {
        {"pocket in an island", ringWithIsland()},
        {"neck that the cutter passes", narrowNeck(3.2)},
        {"neck that it does not", narrowNeck(2.8)},
        {"steps on rows", {{{0, 0}, {40, 0}, {40, 10}, {25, 10}, {25, 19}, {12, 19}, {12, 25}, {0, 25}, {0, 0}}}},
        {"island on rows", {plate, rectangle(10, 8, 20, 6)}},
        {"sliver island", {plate, rectangle(5, 12, 30, 0.05)}},
        {"sliver pocket", {plate, rectangle(45, 0, 0.5, 24)}},
        {"duplicate", {plate, plate}, {plate}},
        {"star", {star({25, 25}, 25, 9)}},
        {"letters", withBorder(letters(4, 16.0), 5.0)},
    };
}

} // namespace

TEST_CASE("a pocket clears all that the cutter's centre can reach, and nothing outside")
{
    constexpr double radius = 1.5;
    for (const Shape& shape : hardShapes()) {
        // Each stepover is small enough to leave nothing between passes: rings 1.2 apart are
        // closer than the radius of 1.5, rows at most 2.0 apart closer than the diameter of 3.
        const std::pair<std::string, Groups> patterns[] = {{"offsets", byOffsets(shape.drawn, radius, 1.2)},
                                                           {"rows", byRows(shape.drawn, radius, 1.0)},
                                                           {"slanted rows", byRows(shape.drawn, radius, 2.0, 30.0)}};
        for (const auto& pattern : patterns) {
            for (const bool ramps : {false, true}) {
                INFO(shape.name, ", ", pattern.first, ", ramps ", ramps);
                const Stock stock = machine(pattern.second, shape.area, radius, 0.25, ramps);
                CHECK(stock.cutByRapids() == 0.0);
                CHECK(stock.cutOutside(shape.area) == 0.0);
                // The radius passed last restricts the count to what a cutter of that size can
                // reach. Without it the corners would count too, as they do in the rectangular
                // pocket below.
                CHECK(stock.leftInside(shape.area, -1.0, radius) == 0.0);
                CHECK(stock.lowestHeight() == Approx(-1.0));
            }
        }
    }
}

TEST_CASE("pockets of random outlines, with islands and slivers, are cleared within their walls")
{
    // A fixed seed gives the same number sequence on each run, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 60; ++round) {
        Outlines outlines = randomPlate(random, 5 + round % 13, round % 2 == 1);
        // Every third round adds a bar 0.3 to 0.6 high, thinner than the smallest cutter, whose
        // diameter is 1. In round 9, 9 % 4 is 1 and the bar is 0.4 high.
        if (round % 3 == 0)
            outlines.push_back(rectangle(22 + round % 3, 19.5, 14, 0.3 + 0.1 * (round % 4)));
        const double radius = 0.5 + round % 4;
        // Rings no farther apart than the radius, and rows closer than the diameter, leave nothing between them.
        const double stepover = radius * (0.3 + 0.35 * (round % 3));
        // The stepover is 0.3, 0.65 or 1.0 times the radius, so rows lie at most 1.8 radii apart,
        // still under the diameter. The angle changes with the round: round 5 gives 185 % 180 = 5
        // degrees.
        const std::pair<std::string, Groups> patterns[] = {
            {"offsets", byOffsets(outlines, radius, stepover)},
            {"rows", byRows(outlines, radius, 1.8 * stepover, (round * 37) % 180)}};
        for (const auto& [name, groups] : patterns) {
            for (const bool ramps : {false, true}) {
                INFO("round ", round, ", ", name, ", ramps ", ramps);
                const Stock stock = machine(groups, outlines, radius, 0.25, ramps);
                CHECK(stock.cutByRapids() == 0.0);
                CHECK(stock.cutOutside(outlines) == 0.0);
                // The margin on top of the radius leaves out places where the cutter's centre only
                // just fits.
                CHECK(stock.leftInside(outlines, -1.0, radius + Stock::OutlineMargin) == 0.0);
                CHECK(stock.lowestHeight() == Approx(-1.0));
            }
        }
    }
}

// A round cutter leaves (4 - pi) r² in four square corners: 0.8584 * 3.175² = 8.65. The 3 percent
// allow for the stock's cells of 0.08.
TEST_CASE("a rectangular pocket leaves only its corners")
{
    const Outlines plate{rectangle(0, 0, 100, 50)};
    for (const Groups& groups : {byOffsets(plate, 3.175, 2.54), byRows(plate, 3.175, 2.54)})
        CHECK(machine(groups, plate, 3.175, 0.08).leftInside(plate, -1.0) == Approx(8.65).epsilon(0.03));
}

TEST_CASE("rings run from the middle to the wall in one path, in the direction asked for")
{
    for (const bool conventional : {true, false}) {
        const Groups groups = byOffsets({rectangle(0, 0, 100, 50)}, 3.175, 2.54, conventional);
        REQUIRE(groups.size() == 1);
        REQUIRE(groups[0].size() == 1);
        const CPolyline2d& path = groups[0][0];
        const CPolyline2d wall = rectangle(0, 0, 100, 50);
        // The wall is 25 from the middle line. Eight steps inward from the first ring give 3.175 +
        // 20.32 = 23.495, and a ninth would give 26.035, past the middle, so the path starts on
        // the ninth ring.
        CHECK(wall.Distance(path.First()) == Approx(3.175 + 8 * 2.54).epsilon(1e-3));
        CHECK(wall.Distance(path.Last()) == Approx(3.175));
        CHECK(path.Orientation() == (conventional ? -1 : 1));
    }
}

// The first ring runs 2 from the wall and clears 4 on either side of the strip. The next would lie
// 7 from the wall, beyond the middle at 6.5, so without an extra ring the band from y = 4 to 9
// would stand. The point checked, y = 5.5, is in that band.
TEST_CASE("a stepover wider than the radius gets one more ring for the core")
{
    const Outlines strip{rectangle(0, 0, 60, 13)};
    const Stock stock = machine(byOffsets(strip, 2.0, 5.0), strip, 2.0, 0.25);
    CHECK(stock.heightAt(30, 5.5) == -1.0);
}

TEST_CASE("rings further apart than the radius leave nothing standing in sharp corners or narrow stretches")
{
    const Outlines plate{rectangle(0, 0, 100, 50)};
    // Rings 5.7 apart overlap along straight walls, as the diameter is 6.35, but not at corners. A
    // point 3.3 inside both sides of a ring's corner is 2.4 * 1.414 = 3.39 from the next ring's
    // corner, more than the radius, and would stand if the pattern did nothing about it.
    CHECK(machine(byOffsets(plate, 3.175, 5.7), plate, 3.175, 0.08).leftInside(plate, -1.0) ==
          Approx(8.65).epsilon(0.03));

    std::mt19937 random(5);
    for (int round = 0; round < 12; ++round) {
        // The neck is too narrow for the second ring, but wider than the first one cuts.
        const Outlines outlines = round == 0   ? Outlines{star({30, 30}, 28, 9)}
                                  : round == 1 ? narrowNeck(5.0)
                                               : randomPlate(random, 5 + round, round % 2);
        // These lie between the radius of 1 and the diameter of 2. At 1.6 a second ring needs a
        // width of 2 * (1 + 1.6) = 5.2, more than the neck's 5.0, while the first ring clears 2
        // from each side and leaves 1 in the middle.
        for (const double stepover : {1.2, 1.6, 1.9}) {
            INFO("round ", round, ", stepover ", stepover);
            const Stock stock = machine(byOffsets(outlines, 1.0, stepover), outlines, 1.0, 0.1, round % 2 == 0);
            CHECK(stock.cutByRapids() == 0.0);
            CHECK(stock.cutOutside(outlines) == 0.0);
            CHECK(stock.leftInside(outlines, -1.0, 1.0 + Stock::OutlineMargin) == 0.0);
        }
    }
}

TEST_CASE("where the next ring thins away to a sliver too thin to cut, the middle is cleared all the same")
{
    // The arm is a micrometre or two wider than the second rings need: their offset there is too thin to be a ring,
    // and the first rings pass 1.566 mm from the arm's middle, farther than the radius.
    const struct {
        // For the unturned arm, second rings need 2 * (1.5 + 1.565) = 6.13 and the arm has 6.1315.
        // The first rings clear 3 from each side, which leaves a strip 0.13 wide.
        double width;
        double turn;
    } arms[] = {{6.1315, 0.0}, {6.1297, 30.0}};
    for (const auto& arm : arms) {
        INFO("arm ", arm.width, " wide, turned ", arm.turn);
        CPolyline2d outline{{0, 0}, {40, 0}, {40, arm.width}, {20, arm.width}, {20, 20}, {0, 20}, {0, 0}};
        outline.Rotate(arm.turn, 0, 0);
        const Outlines plate{outline};
        // Cells of 0.05 are fine enough to show a strip 0.13 wide; the 0.25 used elsewhere could
        // miss it.
        const Stock stock = machine(byOffsets(plate, 1.5, 1.565), plate, 1.5, 0.05);
        CHECK(stock.cutOutside(plate) == 0.0);
        CHECK(stock.leftInside(plate, -1.0, 1.5 + Stock::OutlineMargin) == 0.0);
    }
}

TEST_CASE("links between rings never cross an island")
{
    // With a stepover of several diameters, the ring nearest to the end of a chain can lie beyond an island.
    const Outlines cases[] = {
        {rectangle(0, 0, 26, 24), rectangle(7, 17, 7, 1)},
        {rectangle(0, 0, 26, 16), rectangle(20, 6, 1, 7), rectangle(3, 7, 1, 4)},
        {rectangle(0, 0, 24, 16), rectangle(11, 6, 1, 8), rectangle(7, 12, 1, 1), rectangle(16, 4, 3, 1)},
    };
    // Islands count as outside, so a link that runs straight across one shows up here even when
    // each ring is right.
    for (const Outlines& outlines : cases)
        CHECK(machine(byOffsets(outlines, 1.0, 8.0), outlines, 1.0, 0.2).cutOutside(outlines) == 0.0);
}

TEST_CASE("each region that the cutter fits into is one group, the same every time")
{
    Outlines outlines = ringWithIsland();
    // At 2 wide this slot is narrower than the cutter's 3, so it must add no group to the two
    // regions of the ring with its island.
    outlines.push_back(rectangle(70, 0, 2, 30));
    CHECK(byRows(outlines, 1.5, 1.0).size() == 2);
    const Groups once = byOffsets(outlines, 1.5, 1.0);
    const Groups again = byOffsets(outlines, 1.5, 1.0);
    REQUIRE(once.size() == 2);
    // Points are compared exactly, so a changed order or starting point between two runs fails as
    // well.
    for (std::size_t i = 0; i < once.size(); ++i)
        CHECK(std::ranges::equal(once[i], again[i], [](auto& a, auto& b) { return a.Points() == b.Points(); }));
}

TEST_CASE("rows are followed by the wall, then the island")
{
    for (const bool reverse : {false, true}) {
        const auto paths = byRows({rectangle(0, 0, 40, 30), disc({20, 15}, 5)}, 1.5, 1.0, 0.0, reverse).at(0);
        // The wall pass is the outline moved in by 1.5 on each side: 40 by 30 becomes 37 by 27. It
        // comes next to last, the island's pass last and with the opposite orientation, and
        // reverse flips both.
        CHECK(paths[paths.size() - 2].SignedArea() == Approx((reverse ? -1 : 1) * 37 * 27));
        CHECK(paths.back().Orientation() == (reverse ? 1 : -1));
    }
}

TEST_CASE("a pocket fails on a stepover that gets nowhere, and stops when cancelled")
{
    const Outlines plate{rectangle(0, 0, 20, 20)};
    // 1e-9 is positive but would need about 1e10 rings to cross the plate. NaN compares false with
    // everything, so a plain test for zero or less would let it through.
    for (const double stepover : {0.0, -1.0, 1e-9, std::nan("")}) {
        CHECK_FALSE(offsetPocket(plate, 1.0, stepover).Calculate());
        CHECK_THROWS_AS(byRows(plate, 1.0, stepover), kr::Exception);
    }
    cam::OffsetPocket pocket = offsetPocket(plate, 1.0, 1.0);
    pocket.progress->Kill();
    CHECK_FALSE(pocket.Calculate());
    // A cancelled run still reports itself as done, but returns false and has no results.
    CHECK(pocket.done);
    CHECK(pocket.results.empty());
}

TEST_CASE("rest machining clears what the large cutter left, and only near it")
{
    const Outlines plate{rectangle(0, 0, 30, 30)};
    cam::RestPocket rest;
    // A cutter of radius 4 reaches all of the disc but leaves the four corners of the square, so
    // one result must hold four pieces and the other none.
    rest.contours = {plate[0], disc({60, 15}, 15)};
    rest.largeRadius = 4.0;
    rest.smallRadius = 1.0;
    rest.tolerance = 0.01;
    REQUIRE(rest.Calculate());
    REQUIRE(rest.results.size() == 2);
    // Picking the larger result keeps the test independent of the order of the two.
    const Outlines corners = std::ranges::max(rest.results, {}, &Outlines::size);
    CHECK(corners.size() == 4);
    CHECK(rest.results[0].size() + rest.results[1].size() == 4);

    Stock stock = machine(byOffsets(plate, 4.0, 3.0), plate, 4.0, 0.05);
    // The same stock goes on with the small cutter, so what remains is the joint result of both
    // tools.
    stock.setCutter(Cutter::flat(2.0));
    for (const auto& group : byOffsets(corners, 1.0, 0.8))
        stock.cut(group, -1.0);
    // The large cutter alone would leave (4 - pi) * 16 = 13.7 in the corners. After the small one
    // it is (4 - pi) * 1² = 0.86.
    CHECK(stock.leftInside(plate, -1.0) == Approx(4.0 - std::numbers::pi).epsilon(0.1));
    CHECK(stock.cutOutside(plate) == 0.0);
}

TEST_CASE("rest machining leaves to the small cutter a channel that the large one could only just pass")
{
    // The large cutter's centre area is a strip as wide as the channel's excess over its diameter. Thinner than the
    // tolerance, the large cutter's own offsets need not have it, so none of the channel counts as cleared.
    struct Case {
        double excess;
        bool leftWhole;
    };
    // With a tolerance of 0.01, an excess of 0.006 falls below it and 0.1 above. In the first case
    // the whole channel, 10 * 2.006 = 20.06, must be left to the small cutter; in the second
    // little more than the four corners, 0.86 together.
    for (const Case& c : {Case{0.006, true}, Case{0.1, false}}) {
        CAPTURE(c.excess);
        const Outlines channel{rectangle(0, 0, 10, 2.0 + c.excess)};
        cam::RestPocket rest;
        rest.contours = channel;
        rest.largeRadius = 1.0;
        rest.tolerance = 0.01;
        REQUIRE(rest.Calculate());
        REQUIRE(rest.results.size() == 1);
        double left = 0.0;
        for (const CPolyline2d& piece : rest.results[0])
            left += piece.Area();
        if (c.leftWhole)
            CHECK(left == Approx(channel[0].Area()).epsilon(0.001));
        else
            CHECK(left < 4.0 - std::numbers::pi + 0.1);
    }
}
