/*
 * Runs the roughing and finishing engines on surfaces with simple formulas and judges the paths by
 * cutting them into a simulated stock. One helper sets up a roughing engine with common values
 * that the cases then change; another replays its paths, with a rapid approach to each, so that
 * gouges, leftover material and rapids through material can be measured. Remaining cases check
 * level heights, empty input, cancellation and the lifting of passes that follow the surface. An
 * engine needs its tool, boundaries and progress set before it calculates.
 */
#include <doctest/doctest.h>

#include "cam3d/Finish3D.h"
#include "cam3d/ParallelRough3D.h"
#include "cam3d/SurfaceBand.h"
#include "machining/CTool.h"
#include "support/Shapes.h"
#include "support/Stock.h"
#include "support/Surfaces.h"

using doctest::Approx;
using namespace surfaces;

namespace {

cam::ParallelRough3D roughing(const shapes::Outlines& boundaries, double top)
{
    cam::ParallelRough3D engine;
    engine.tool = CTool::CreateFlat(1, 4.0, 25.0, 4.0, 60.0, 2);
    engine.stepover = 1.8;
    engine.stepdown = 2.0;
    engine.topZ = top;
    engine.boundaries = boundaries;
    engine.progress = kr::progress::Create();
    return engine;
}

Cutter cutterOf(const CTool& tool)
{
    if (tool.IsBallNose())
        return Cutter::ball(tool.GetDiameter());
    if (tool.IsFlat())
        return Cutter::flat(tool.GetDiameter());
    return Cutter::bull(tool.GetDiameter(), tool.GetCornerRadius());
}

// Replays each path as approach, cut and retreat. Path i belongs to safe height i. The retreat is
// a feed, so whatever cutByRapids reports comes from the approaches: the move across at clearance
// and the plunge to the safe height.
Stock machine(const cam::ParallelRough3D& engine, double side, double cell = 0.2)
{
    Stock stock({0, 0}, {side, side}, cutterOf(*engine.tool), cell, engine.topZ);
    const double clearance = engine.topZ + 5.0;
    for (std::size_t i = 0; i < engine.paths.size(); ++i) {
        const Point2d start = engine.paths[i].First().XY();
        stock.rapid({start, clearance});
        // The first level has a safe height of 1e6, and the minimum then keeps the tool at
        // clearance, 5 above the top.
        stock.rapid({start, std::min(clearance, engine.safeHeights[i])});
        for (const Point& point : engine.paths[i])
            stock.feed(point);
        stock.feed({engine.paths[i].Last().XY(), clearance});
    }
    return stock;
}

} // namespace

TEST_CASE("a ball finishes a hemisphere along the closed form, without a gouge")
{
    const Point2d centre(25, 25);
    cam::Finish3D engine({shapes::square(centre, 49)}, {.stepover = 0.5, .angle = 30.0, .cutter = ballCutter(3.0)},
                         kr::progress::Create());
    REQUIRE(engine.Calculate(relief(dome(centre, 20.0), 50.0, 0.1)));
    CHECK(engine.result.size() == engine.pattern.size());

    Stock stock({0, 0}, {50, 50}, Cutter::ball(6.0), 0.25, 21.0);
    for (const CPolyline& path : engine.result) {
        stock.cut(path);
        for (const Point& tip : path) {
            const double p = tip.XY().Distance(centre);
            // The centre of the ball, of radius 3, rides on a sphere of radius 20 + 3, and the tip
            // is 3 below it: 20 at the middle. The ball reaches the floor at sqrt(23² - 3²), about
            // 22.8, so the formula holds for all points nearer than 20.
            if (p < 20.0)
                REQUIRE(std::abs(tip.z - (std::sqrt(23.0 * 23.0 - p * p) - 3.0)) < 0.02);
        }
    }
    const auto fromCentre = [&](const Point2d& at, double z) { return Point(at - centre, z).Length(); };
    CHECK(stock.areaWhere([&](const Point2d& at, double z) { return z < -1e-6 || fromCentre(at, z) < 19.9; }) == 0.0);
    // On level ground, passes 0.5 apart with this ball leave ridges of about 0.5² / (8 * 3) =
    // 0.01, so 0.05 leaves room for slopes and the grid. The limit of 12 keeps the check to the
    // upper part of the dome.
    CHECK(stock.areaWhere([&](const Point2d& at, double z) { return z > 12.0 && fromCentre(at, z) > 20.05; }) == 0.0);
}

TEST_CASE("projection ignores the heights of its paths, and a long path comes back whole")
{
    const auto slab = relief([](double, double) { return 2.0; }, 100.0, 1.0);
    CPolyline zigzag;
    // The 799 strokes of 90 make a path about 72000 long, at a height of 50 that must not reach
    // the result.
    for (int i = 0; i < 800; ++i)
        zigzag.AddPoint(i % 2 == 0 ? 5.0 : 95.0, 5.0 + i * 0.1, 50.0);
    std::vector<CPolyline> out;
    REQUIRE(cam::ProjectPaths(slab, {zigzag, {}}, out, {.tolerance = 0.004, .cutter = flatCutter(3.0)},
                              kr::progress::Create()));
    // The empty path also comes back, so results keep their places beside the input paths.
    REQUIRE(out.size() == 2);
    CHECK(out[0].Length() == Approx(zigzag.Length()));
    CHECK(out[0].GetBounds().min.z == 2.0);
    CHECK(out[0].GetBounds().max.z == 2.0);
}

TEST_CASE("roughing a dome leaves the stock to leave, and no more than a step")
{
    const Point2d centre(20, 20);
    constexpr double cell = 0.1;
    cam::ParallelRough3D engine = roughing({shapes::square(centre, 40)}, 13.0);
    engine.stockToLeave = 0.5;
    // Each subcase is a run of its own: this one keeps the default rows, the next switches to
    // rings.
    SUBCASE("by rows") {}
    SUBCASE("by rings")
    {
        engine.offsetPocketing = true;
    }
    REQUIRE(engine.Calculate(relief(dome(centre, 12.0), 40.0, cell)));

    const Stock stock = machine(engine, 40.0);
    // Of the heights over the floor and over the sphere the smaller one counts, since the stock to
    // leave applies to the nearest surface.
    const auto aboveSurface = [&](const Point2d& at, double z) {
        return std::min(z, Point(at - centre, z).Length() - 12.0);
    };
    // Two tolerances and one cell of the relief may be lost from the 0.5 to leave. Upward, a full
    // step of 2.0 may remain on top of it, which makes 2.5.
    const double least = engine.stockToLeave - 2.0 * engine.tolerance - cell;
    const double most = engine.stockToLeave + engine.stepdown;
    CHECK(stock.areaWhere([&](const Point2d& at, double z) { return aboveSurface(at, z) < least; }) == 0.0);
    CHECK(stock.areaWhere([&](const Point2d& at, double z) { return aboveSurface(at, z) > most; }) == 0.0);
    CHECK(stock.cutByRapids() == 0.0);
}

TEST_CASE("no rapid of a roughing runs into the ridges that the level before left between its passes")
{
    const Point2d centre(20, 20);
    const auto bowl = relief([&](double x, double y) { return 1.0 + centre.DistanceTo(x, y) / 2.0; }, 40.0, 0.2);
    const auto ball = CTool::CreateBallNose(1, 4.0, 25.0, 4.0, 60.0, 2);
    const auto flat = CTool::CreateFlat(1, 4.0, 25.0, 4.0, 60.0, 2);
    // Both tools are 4 wide. A ball leaves ridges between passes 3 apart, and the flat tool at 5
    // apart leaves strips 1 wide uncut; the next level has to start its rapids above these.
    for (const auto& [tool, stepover] : {std::pair(ball, 3.0), std::pair(flat, 5.0)}) {
        for (const bool rings : {false, true}) {
            cam::ParallelRough3D engine = roughing({shapes::square(centre, 34)}, 9.0);
            engine.tool = tool;
            engine.stepover = stepover;
            engine.stepdown = 0.9;
            engine.offsetPocketing = rings;
            REQUIRE(engine.Calculate(bowl));
            CHECK(machine(engine, 40.0).cutByRapids() == 0.0);
        }
    }
}

TEST_CASE("no rapid of a roughing runs into what the levels before left beside a wall")
{
    // Blocks with vertical walls, turned against the grid, that the boundary's edges cross: beside a wall and at an
    // edge a level can reach a little farther than those above it did.
    const auto blocks = [](double x, double y) {
        const auto block = [&](const Point2d& centre, const Point2d& size, double angle, double height) {
            // Turns the place into the block's own axes, where being inside is a plain comparison
            // with half the size.
            const Point2d along = Point2d(x, y) - centre;
            const double u = along.x * std::cos(angle) + along.y * std::sin(angle);
            const double v = along.y * std::cos(angle) - along.x * std::sin(angle);
            return std::abs(u) <= size.x / 2.0 && std::abs(v) <= size.y / 2.0 ? height : 0.0;
        };
        // The tops of the blocks stand at 8.3, 7.1 and 6.7, all below the top of the stock at 9,
        // so levels pass above, beside and between them.
        return 2.0 + std::max({block({12, 14}, {10, 7}, 0.6, 6.3), block({28, 26}, {9, 12}, -0.2, 5.1),
                               block({30, 10}, {6, 6}, 1.2, 4.7)});
    };
    const auto target = relief(blocks, 40.0, 0.1);
    auto bullNose = CTool::CreateFlat(1, 10.0, 25.0, 10.0, 60.0, 2);
    bullNose->SetCornerRadius(0.75);
    for (const auto& tool : {CTool::CreateFlat(1, 6.0, 25.0, 6.0, 60.0, 2), bullNose}) {
        CAPTURE(tool->GetDiameter());
        cam::ParallelRough3D engine = roughing({shapes::square({20, 20}, 33)}, 9.0);
        engine.tool = tool;
        engine.stepover = 2.658;
        engine.stepdown = 0.554;
        engine.stockToLeave = 0.5;
        REQUIRE(engine.Calculate(target));
        CHECK(machine(engine, 40.0, 0.1).cutByRapids() == 0.0);
    }
}

TEST_CASE("roughing at the height of saddles cuts into none of the hills")
{
    const auto hills = [](double x, double y) { return 5.0 + 3.0 * std::sin(x / 3.0) * std::cos(y / 2.5); };
    const auto target = relief(hills, 40.0, 0.2);
    for (const bool followSurface : {false, true}) {
        cam::ParallelRough3D engine = roughing({shapes::square({20, 20}, 34), shapes::disc({20, 20}, 5)}, 8.5);
        // The hills reach from 2 to 8, with saddles at 5. Steps of at most 0.13 down from 8.5
        // bring some level very close to 5, where contours nearly touch.
        engine.stepdown = followSurface ? 2.0 : 0.13;
        engine.followSurface = followSurface;
        REQUIRE(engine.Calculate(target));
        const Stock stock = machine(engine, 40.0);
        // Proves that the engine cut deep at all; without it, uncut stock would pass the gouge
        // check.
        CHECK(stock.lowestHeight() < 3.5);
        CHECK(stock.areaWhere([&](const Point2d& at, double z) { return z < hills(at.x, at.y) - 0.3; }) == 0.0);
        // The disc lies inside the square and so acts as an island, where the stock keeps its full
        // height.
        CHECK(stock.heightAt(20, 20) == 8.5);
    }
}

TEST_CASE("where two boundaries overlap, roughing and finishing cut as well")
{
    const shapes::Outlines boundaries{shapes::rectangle(0, 0, 20, 20), shapes::rectangle(10, 5, 20, 20)};
    const auto target = relief([](double, double) { return 1.0; }, 30.0, 0.5);

    cam::ParallelRough3D rough = roughing(boundaries, 5.0);
    REQUIRE(rough.Calculate(target));
    // The place is the middle of the overlap. Counting nested outlines alternately as area and
    // hole would leave the stock there at 5.
    CHECK(machine(rough, 30.0).heightAt(15, 12.5) < 4.0);

    cam::Finish3D finish(boundaries, {.stepover = 1.0, .cutter = ballCutter(3.0)}, kr::progress::Create());
    REQUIRE(finish.Calculate(target));
    const auto crossesOverlap = [](const CPolyline& path) { return path.DistanceXY({15, 12.5, 0}) < 1.0; };
    CHECK(std::ranges::any_of(finish.result, crossesOverlap));
}

TEST_CASE("roughing levels are evenly spaced, and each is approached from just above the one before")
{
    cam::ParallelRough3D engine = roughing({shapes::square({10, 10}, 6)}, 6.05);
    REQUIRE(engine.Calculate(relief([](double, double) { return 1.0; }, 20.0, 0.5)));
    std::vector<double> levels{engine.topZ};
    for (std::size_t i = 0; i < engine.paths.size(); ++i) {
        // Paths of one level begin at the same height, so a new height marks a new level. The list
        // starts with the top, hence its size of 2 on the first level; later ones are approached
        // from 0.15 above the level before.
        if (engine.paths[i].First().z != levels.back())
            levels.push_back(engine.paths[i].First().z);
        CHECK(engine.safeHeights[i] == Approx(levels.size() == 2 ? 1e6 : levels[levels.size() - 2] + 0.15));
    }
    REQUIRE(levels.size() == 4);
    // The 5.0 from 6.05 down to 1.05 takes three steps, since two of the allowed 2.0 would not
    // reach. Spread evenly, each is 5/3.
    CHECK(levels[1] == Approx(6.05 - 5.0 / 3.0));
    CHECK(levels[3] == Approx(1.05));
}

TEST_CASE("with nothing to cut the engines succeed without paths, and when cancelled they fail")
{
    const auto slab = relief([](double, double) { return 5.0; }, 20.0, 0.5);
    const shapes::Outlines square{shapes::square({10, 10}, 6)};
    // The engines have no boundary, a top below the surface and a top exactly on it; even steps of
    // 0.01 must find no level to cut.
    for (auto engine : {roughing({}, 9.0), roughing(square, 4.0), roughing(square, 5.0)}) {
        engine.stepdown = 0.01;
        CHECK(engine.Calculate(slab));
        CHECK(engine.paths.empty());
    }
    cam::Finish3D finish({}, {.cutter = ballCutter(1.0)}, kr::progress::Create());
    CHECK(finish.Calculate(slab));
    CHECK(finish.result.empty());

    cam::ParallelRough3D rough = roughing(square, 9.0);
    rough.stepdown = 0.0;
    CHECK_THROWS_AS(rough.Calculate(slab), kr::Exception);
    // The step is still zero here, yet the call returns false instead of throwing: cancellation is
    // noticed before the step is checked.
    rough.progress->Kill();
    CHECK_FALSE(rough.Calculate(slab));
    finish.contours = square;
    finish.progress->Kill();
    CHECK_FALSE(finish.Calculate(slab));
}

TEST_CASE("a pass that follows the surface is lifted beside a wall and over a deep spike")
{
    const cam::SurfaceBand band{.bottom = 0.0, .top = 20.0, .tolerance = 0.0625};
    // The first dip is 250 tolerances deep and is kept as part of the surface. The second goes
    // down 16, or 256 tolerances, and is raised to its neighbours' 20.
    CPolyline dips{{0, 0, 20}, {1, 0, 20 - 250 * 0.0625}, {2, 0, 20}, {3, 0, 4}, {4, 0, 20}};
    band.RemoveSpikes(dips);
    CHECK(dips[1].z < 5.0);
    CHECK(dips[3].z == 20.0);

    const auto wall = relief([](double x, double) { return x > 4.95 ? 30.0 : 0.0; }, 10.0, 0.1);
    // With a radius of 1 the rim reaches 4.95 in the first pass, beside the wall, and 4.7 in the
    // second, clear of it. The lift goes to the band's top of 20, not to the wall's 30.
    for (const auto& [x, height] : {std::pair(3.95, 20.0), std::pair(3.7, 0.0)}) {
        CPolyline pass{{x, 1, 0}, {x, 2, 0}, {x, 3, 0}};
        band.LiftBesideWalls(pass, *wall, flatCutter(1.0));
        CHECK(pass[1].z == height);
    }
}
