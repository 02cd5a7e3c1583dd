/*
 * Offsets outlines into cutter loops, raises the loops over tabs, steps them down through the
 * sheet and runs the moves on a simulated stock. cutout() does the first step and machine() the
 * rest, group by group; the tests then check that the part is untouched, the slot goes through and
 * the tabs are left. Later tests call the tab and depth steps alone, where the expected heights
 * can be worked out by hand, and stop the work through its progress object.
 */
#include "PathSamples.h"
#include "cam2d/CutoutOffset.h"
#include "cam2d/DepthPasses.h"
#include "support/Shapes.h"
#include "support/Stock.h"

#include <doctest/doctest.h>

using doctest::Approx;
using namespace shapes;

namespace {

constexpr double Diameter = 4.0;
constexpr double Depth = 6.0;
constexpr double TabWidth = 5.0;
constexpr double TabHeight = 2.5;

cam::CutoutOffset cutout(const Outlines& outlines, int rings, bool inside, const std::vector<Point2d>& tabs = {})
{
    cam::CutoutOffset engine;
    // The first ring runs one radius, 2, from the outline and the next another 2 farther away, so
    // the second pass overlaps half of the first.
    engine.offset = engine.step = Diameter / 2;
    engine.toolDiameter = Diameter;
    engine.count = rings;
    engine.inside = inside;
    engine.contours = outlines;
    engine.tabPoints = tabs;
    REQUIRE(engine.Calculate());
    return engine;
}

Stock machine(const cam::CutoutOffset& engine)
{
    ToolpathMoveList moves;
    for (const Outlines& group : engine.groups) {
        std::vector<CPolyline> loops = atHeight(group);
        // The cutter's radius eats into a tab from both ends, so a tab 5 wide needs 5 + 4 = 9 of
        // raised path. The last argument lies just above the distance of the farthest ring from
        // the outline: 2.4 for a ring at 2, 4.4 for rings at 2 and 4.
        for (CPolyline& loop : loops)
            cam::ApplyTabs(loop, engine.tabs, TabWidth + Diameter, TabHeight,
                           (engine.count == 1 ? 0.6 : 1.1) * Diameter);
        REQUIRE(cam::DepthPasses().Calculate(loops, 0.0, Depth, 2.5, moves));
    }
    Stock stock({-8, -8}, {68, 68}, Cutter::flat(Diameter), 0.2);
    stock.run(moves);
    return stock;
}

std::vector<double> heightsOf(const CPolyline& path)
{
    std::vector<double> heights;
    for (const Point& p : path) {
        if (heights.empty() || heights.back() != p.z)
            heights.push_back(p.z);
    }
    return heights;
}

} // namespace

TEST_CASE("a cutout goes through on its own side of the outlines only")
{
    const CPolyline2d box = rectangle(0, 0, 30, 20);
    struct Case {
        const char* name;
        Outlines drawn;
        Outlines part;
    };
    for (const Case& c : std::vector<Case>{
             {"rectangle", {box}, {box}},
             {"repeated", {box, box}, {box}},
             {"overlapping", {box, rectangle(20, 0, 30, 20), box}, {rectangle(0, 0, 50, 20)}},
             {"sliver", {box, {{0, 40}, {20, 40}, {0, 40}}}, {box}},
             {"islands", ringWithIsland(), ringWithIsland()},
             {"neck", narrowNeck(3), narrowNeck(3)},
             {"star", {star({30, 30}, 28, 12)}, {star({30, 30}, 28, 12)}},
         }) {
        for (const int rings : {1, 2}) {
            for (const bool inside : {false, true}) {
                INFO(std::string(c.name), " rings ", rings, " inside ", inside);
                const Stock stock = machine(cutout(c.drawn, rings, inside));
                CHECK(stock.cutByRapids() == 0.0);
                CHECK((inside ? stock.cutOutside(c.part) : stock.cutInside(c.part)) == 0.0);
                CHECK(stock.lowestHeight() == Approx(-Depth));
                CHECK(stock.clearedArea(-Depth + 0.001) == stock.clearedArea());
                // A cut that removed nothing would pass the checks on the part. For the box, with
                // its outline of 100, more than 0.6 * 4 * 100 = 240 must be gone.
                CHECK(stock.clearedArea() > 0.6 * Diameter * c.part[0].Length());
            }
        }
    }
}

TEST_CASE("rings are linked, the one next to the part last, but never across a wall")
{
    const CPolyline2d box = rectangle(0, 0, 30, 20);
    const auto groups = cutout({box}, 2, false).groups;
    REQUIRE(groups.size() == 1);
    REQUIRE(groups[0].size() == 1);
    // The linked path starts on the far ring, 2 + 2 from the box, and ends on the near one.
    CHECK(box.Distance(groups[0][0].First()) == Approx(4.0).epsilon(0.005));
    CHECK(box.Distance(groups[0][0].Last()) == Approx(2.0).epsilon(0.005));

    // The rings of two bays lie within reach of each other, on both sides of a thin wall.
    const Outlines bays{
        {{0, 0}, {5, 0}, {5, 39}, {5.2, 39}, {5.2, 0}, {10.2, 0}, {12, 20}, {10.2, 40}, {0, 40}, {-2, 20}, {0, 0}}};
    // The loops run at about x = 3 and x = 7.2 beside the wall, 4.2 apart. A straight link between
    // them would cross it and bring the closest approach down to nearly zero.
    const auto inner = cutout(bays, 1, true).groups;
    REQUIRE(inner.size() == 1);
    CHECK(closestApproach(atHeight(inner[0]), bays) > 1.98);
}

TEST_CASE("parts share a group when their slots touch, and holes come before their part")
{
    // Slots 4 wide round both parts overlap in a gap of 6 but leave 1 standing in a gap of 9. A
    // pocket 3 wide does not admit the cutter, so no group is made.
    CHECK(cutout({rectangle(0, 0, 20, 20), rectangle(26, 0, 20, 20)}, 1, false).groups.size() == 1);
    CHECK(cutout({rectangle(0, 0, 20, 20), rectangle(29, 0, 20, 20)}, 1, false).groups.size() == 2);
    CHECK(cutout({rectangle(0, 0, 3, 3)}, 1, true).groups.empty());

    const auto groups = cutout({square({30, 30}, 50), square({30, 30}, 20)}, 1, false).groups;
    REQUIRE(groups.size() == 2);
    // The hole's loop lies one radius inside its edge: 20 - 2 * 2 = 16 on a side, area 256. It
    // runs the opposite way to the loop round the part, whose area is negative.
    CHECK(groups[0][0].SignedArea() == Approx(256));
    CHECK(groups[1][0].SignedArea() < -2500);
}

TEST_CASE("cutout tabs stay, also a little off the outline and where a loop starts")
{
    const std::vector<Point2d> tabs{{20, -0.2}, {20, 30}, {40, 15}, {0, 0}, {40, 30}, {20, 15}};
    for (const int rings : {1, 2}) {
        CAPTURE(rings);
        const cam::CutoutOffset engine = cutout({rectangle(0, 0, 40, 30)}, rings, false, tabs);
        // The tab at (20, 15) is in the middle of the rectangle, 15 from the nearest edge, and is
        // dropped. The one at y = -0.2 is kept.
        REQUIRE(engine.tabs.size() == 5);
        const Stock stock = machine(engine);
        CHECK(stock.cutByRapids() == 0.0);
        for (const cam::TabPlacement& tab : engine.tabs) {
            // Distances from the outline: close beside it, the centre of the first ring, and 0.3
            // short of the slot's far edge at 4 or 6.
            for (const double out : {0.3, 2.0, 2.0 * rings + 1.7}) {
                const Point2d p = tab.point + tab.normal * out;
                CHECK(stock.heightAt(p.x, p.y) == Approx(TabHeight - Depth));
            }
        }
        CHECK(stock.heightAt(20 + TabWidth / 2 - 0.2, -2) == Approx(TabHeight - Depth));
        CHECK(stock.heightAt(20 + TabWidth / 2 + 0.3, -2) == Approx(-Depth));
    }
}

TEST_CASE("cutouts of random outlines go through beside them and keep their tabs")
{
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        const Outlines outlines = randomPlate(random, 5 + round % 11, round % 2 == 1);
        // Tabs in the middle of the longest edges, where the cutter reaches the outline on either side.
        std::vector<std::pair<double, Point2d>> edges;
        // Lengths are stored negative, so an ascending sort puts the longest edges first.
        for (int i = 1; i < outlines[0].Size(); ++i)
            edges.emplace_back(-outlines[0][i].Distance(outlines[0][i - 1]),
                               (outlines[0][i] + outlines[0][i - 1]) / 2.0);
        std::ranges::sort(edges, {}, &std::pair<double, Point2d>::first);
        const std::vector<Point2d> tabs{edges[0].second, edges[1].second, edges[2].second};
        const bool inside = round % 3 == 0;
        const int rings = 1 + round % 2;
        INFO("round ", round, " rings ", rings, " inside ", inside);

        const cam::CutoutOffset engine = cutout(outlines, rings, inside, tabs);
        REQUIRE(engine.tabs.size() == tabs.size());
        const Stock stock = machine(engine);
        CHECK(stock.cutByRapids() == 0.0);
        CHECK((inside ? stock.cutOutside(outlines) : stock.cutInside(outlines)) == 0.0);
        CHECK(stock.lowestHeight() == Approx(-Depth));
        for (const cam::TabPlacement& tab : engine.tabs) {
            const Point2d beside = tab.point + tab.normal * 0.5;
            CHECK(stock.heightAt(beside.x, beside.y) == Approx(TabHeight - Depth));
        }
    }
}

TEST_CASE("tabs that meet become one raised stretch")
{
    const auto profile = [](CPolyline path, const std::vector<double>& xs, double width = 6.0) {
        std::vector<cam::TabPlacement> tabs;
        for (const double x : xs)
            tabs.push_back({{x, 1}, {0, -1}});
        cam::ApplyTabs(path, tabs, width, 2.0, 1.0);
        return heightsOf(path);
    };
    using Heights = std::vector<double>;
    // The ring starts in the middle of its lower edge, so a tab at 20 spans the start: raised from
    // 17 to 23, it shows as high, low, high.
    const CPolyline ring{{20, 0, 0}, {40, 0, 0}, {40, 30, 0}, {0, 30, 0}, {0, 0, 0}, {20, 0, 0}};
    // The raised stretches 25 to 31 and 29 to 35 overlap, so the path does not dip between them.
    CHECK(profile(ring, {28, 32}) == Heights{0, 2, 0});
    CHECK(profile(ring, {20}) == Heights{2, 0, 2});
    CHECK(profile(ring, {20, 24, 16}) == Heights{2, 0, 2});
    CHECK(profile(ring, {20, 32}) == Heights{2, 0, 2, 0, 2});
    CHECK(profile(ring, {20}, 500) == Heights{2});
    CHECK(profile({{0, 0, 0}, {40, 0, 0}}, {0, 40}) == Heights{2, 0, 2});

    // The first span runs over the start, high up to 0.2 and again from 0.9. The second lies
    // within it and adds no step.
    const CPolyline nested = cam::RaiseOverTabs(ring, {{0.2, 0.9, true}, {0.05, 0.1}}, 2.0);
    CHECK(heightsOf(nested) == Heights{2, 0, 2});
}

TEST_CASE("depth passes step evenly or by the stepdown, and refuse to go on for ever")
{
    const auto group = atHeight({rectangle(0, 0, 10, 10)});
    cam::DepthPasses passes;
    const auto levels = [&](bool even) {
        passes.evenSteps = even;
        ToolpathMoveList moves;
        REQUIRE(passes.Calculate(group, 0, 10, 3, moves));
        std::vector<float> found;
        for (const ToolpathMove& move : moves) {
            if (const auto* cut = std::get_if<MovePolyline>(&move))
                found.push_back(cut->points.back().z);
        }
        return found;
    };
    // A depth of 10 in steps of at most 3 takes four passes, either 2.5 each or 3, 3, 3 and a last
    // 1.
    CHECK(levels(true) == std::vector<float>{-2.5f, -5, -7.5f, -10});
    CHECK(levels(false) == std::vector<float>{-3, -6, -9, -10});

    ToolpathMoveList moves;
    // Zero and negative steps get no deeper, and 1e-300 would need some 1e301 passes.
    for (const double stepdown : {0.0, -1.0, 1e-300})
        CHECK_FALSE(passes.Calculate(group, 0, 10, stepdown, moves));
    passes.progress->Kill();
    CHECK_FALSE(passes.Calculate(group, 0, 10, 3, moves));
    CHECK(moves.empty());
}

TEST_CASE("a cancelled cutout fails")
{
    cam::CutoutOffset engine;
    engine.contours = ringWithIsland();
    engine.progress->Kill();
    CHECK_FALSE(engine.Calculate());
}
