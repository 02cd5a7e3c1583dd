/*
 * Checks the patterns made of parallel lines: raster rows, facing, and engraving with its offsets
 * and hatches. Simple cases compare path lengths, positions and points with values worked out by
 * hand. Harder ones cut a simulated stock with a cutter slightly wider than the row spacing, so a
 * lost row shows as material left and a stray one as a cut outside.
 */
#include "cam2d/Engrave2D.h"
#include "cam2d/FacingPattern.h"
#include "cam2d/ParallelPocket2.h"
#include "support/Shapes.h"
#include "support/Stock.h"

#include <doctest/doctest.h>

using doctest::Approx;
using namespace shapes;

namespace {

// The first outline becomes the boundary and the later ones islands: the flag is false only while
// the raster has no contours yet.
cam::ParallelPocket2 rasterOf(const Outlines& boundaryAndIslands)
{
    cam::ParallelPocket2 raster;
    for (const CPolyline2d& outline : boundaryAndIslands)
        raster.AddContour(CPolyline(outline), !raster.contours.empty());
    return raster;
}

// The paths are flattened to 2D and cut at -1, so heights in them play no part.
Stock cut(const std::vector<CPolyline>& paths, const Outlines& outlines, double diameter)
{
    Stock stock = Stock::around(outlines, Cutter::flat(diameter), 0.2);
    stock.cut(Outlines(paths.begin(), paths.end()), -1.0);
    return stock;
}

std::vector<CPolyline> facing(const Outlines& outlines, double stepover, double angle = 0.0)
{
    cam::FacingPattern pattern(outlines);
    pattern.stepover = stepover;
    pattern.angle = angle;
    REQUIRE(pattern.Calculate());
    return pattern.results;
}

Outlines engrave(const cam::Engrave2D::Settings& settings, const Outlines& open, const Outlines& closed)
{
    cam::Engrave2D engraving(settings, open, closed);
    REQUIRE(engraving.Calculate());
    return engraving.results;
}

cam::Engrave2D::Settings hatch(cam::Engrave2D::FillType type, double angle, double spacing)
{
    return {.angle = angle, .fillStepover = spacing, .fillType = type, .outlineEnable = false, .fillEnable = true};
}

} // namespace

TEST_CASE("rows over a rectangle are centred and join into one zigzag")
{
    auto raster = rasterOf({rectangle(0, 0, 100, 50)});
    // Two paths come back, the zigzag and the closed outline after it. The call below passes false
    // for the third argument and gets the zigzag alone.
    REQUIRE(raster.Calculate(3.0, 0.0, true, false, kr::progress::Create()) == 2);
    const CPolyline& zigzag = raster.GetPath(0);
    CHECK(zigzag.GetBounds().min.y == Approx(2.5));
    CHECK(zigzag.GetBounds().max.y == Approx(47.5));
    // 16 rows 3 apart span 45, which leaves 2.5 at either edge of the 50. The length is 16 rows of
    // 100 plus 15 links of 3.
    CHECK(zigzag.Length() == Approx(16 * 100 + 15 * 3));
    CHECK(raster.GetPath(1).IsClosed());

    REQUIRE(raster.Calculate(3.0, 90.0, false, false, kr::progress::Create()) == 1);
    CHECK(raster.GetPath(0)[0].x == Approx(raster.GetPath(0)[1].x));
}

TEST_CASE("edges and vertices that lie on rows lose no row and lead none astray")
{
    const CPolyline2d plate = rectangle(0, 0, 20, 12);
    // Whole-number coordinates meet a row spacing of 1, so that edges and corners can fall exactly
    // on a row, where an intersection may be counted twice or not at all.
    const Outlines cases[] = {
        {{{0, 0}, {20, 0}, {20, 4}, {12, 4}, {12, 9}, {6, 9}, {6, 12}, {0, 12}, {0, 0}}},
        {{{0, 0}, {20, 0}, {20, 12}, {14, 12}, {14, 3}, {6, 3}, {6, 12}, {0, 12}, {0, 0}}},
        {{{0, 6}, {10, 0}, {20, 6}, {10, 12}, {0, 6}}},
        {plate, rectangle(5, 3, 10, 4)},
        {plate, rectangle(5, 4, 10, 5)},
        {plate, {{0, 6}, {5, 2}, {10, 6}, {5, 10}, {0, 6}}},
    };
    for (const Outlines& outlines : cases) {
        for (const bool alongX : {true, false}) {
            INFO((&outlines - cases), " along X ", alongX);
            auto raster = rasterOf(outlines);
            raster.CalculateRaster(1.0, alongX, nullptr, false, nullptr);
            // The cutter is 0.02 wider than the spacing, so neighbouring rows just overlap and one
            // missing row leaves a visible strip.
            const Stock stock = cut(raster.results, outlines, 1.02);
            CHECK(stock.leftInside(outlines, -1.0, 0.5) == 0.0);
            // Rows end on the outline itself, so the cutter overhangs it by half its width, 0.51.
            CHECK(stock.cutOutside(outlines, 0.52) == 0.0);
        }
    }
}

TEST_CASE("columns at given positions start downward")
{
    auto raster = rasterOf({rectangle(0, 0, 10, 5)});
    const std::vector positions{2.0, 6.0, 50.0, 8.0};
    REQUIRE(raster.CalculateRaster(0.0, false, &positions, false, nullptr) == 1);
    // Positions 2 and 6 give columns at x = 1 and x = 5. The 50 lies outside the plate, and the 8
    // after it gives no column. The first column runs from y = 5 down to 0 and the second back up.
    CHECK(raster.GetPath(0).Points() == std::vector<Point>{{1, 5, 0}, {1, 0, 0}, {5, 0, 0}, {5, 5, 0}});

    // An island without a boundary encloses nothing to cut, so there are no paths.
    cam::ParallelPocket2 onlyIsland;
    onlyIsland.AddIslandContour(CPolyline(rectangle(0, 0, 10, 5)));
    CHECK(onlyIsland.CalculateRaster(1.0, true, nullptr, true, nullptr) == 0);
}

TEST_CASE("facing leaves no strip at the edges, whatever the height of the area")
{
    // Heights below, near and between multiples of the stepover of 6, where rounding the number of
    // rows could leave an edge uncovered.
    for (const double height : {0.6, 3.0, 4.4, 10.6, 11.0, 17.0, 20.0}) {
        for (const double angle : {0.0, 90.0}) {
            INFO(height, " at ", angle);
            const Outlines plate{rectangle(0, 0, 23, height)};
            const Stock stock = cut(facing(plate, 6.0, angle), plate, 6.01);
            CHECK(stock.leftInside(plate, -1.0) == 0.0);
            CHECK(stock.cutOutside(plate, 3.02) == 0.0);
        }
    }
    // Ten steps of 5 fill the 50, so eleven rows run, the outer two on the edges, with links
    // adding up to 50.
    CHECK(facing({rectangle(0, 0, 100, 50)}, 5.0).at(0).Length() == Approx(11 * 100 + 50));
}

TEST_CASE("facing goes up to an island, and reports failure")
{
    const Outlines outlines{rectangle(0, 0, 40, 40), square({20, 20}, 20)};
    const Stock stock = cut(facing(outlines, 3.0), outlines, 4.0);
    // The island starts at x = 10. A row that goes right up to it lets the cutter of radius 2
    // reach x = 12, so the point at 11 must be cut.
    CHECK(stock.heightAt(11, 20) == -1.0);
    CHECK(stock.cutOutside(outlines, 2.02) == 0.0);

    cam::FacingPattern pattern(outlines);
    SUBCASE("no stepover")
    {
        pattern.stepover = 0.0;
    }
    SUBCASE("cancelled")
    {
        pattern.progress->Kill();
    }
    CHECK_FALSE(pattern.Calculate());
}

TEST_CASE("engraving gives each vector, then its offsets outward and inward")
{
    const CPolyline2d line{{0, 30}, {10, 30}};
    const Outlines paths = engrave({.outlineStepover = 1.0, .numOutlinePaths = 2}, {line}, {rectangle(0, 0, 10, 10)});
    // Each of the two vectors gives itself and two offsets to either side, five paths, with the
    // open one's first.
    REQUIRE(paths.size() == 10);
    const double heights[] = {30, 31, 29, 32, 28};
    // The square's width grows or shrinks by 2 per offset, as both sides move by 1: 10, then 12
    // and 8, then 14 and 6.
    const double widths[] = {10, 12, 8, 14, 6};
    for (int i = 0; i < 5; ++i) {
        CHECK(paths[i].First().y == Approx(heights[i]).epsilon(1e-3));
        CHECK(paths[5 + i].GetBounds().Width() == Approx(widths[i]).epsilon(1e-2));
    }
}

TEST_CASE("hatches run one way at their angles, and stop at islands")
{
    using enum cam::Engrave2D::FillType;
    const CPolyline2d plate = rectangle(0, 0, 10, 10);
    const Outlines crossed = engrave(hatch(Crossed, 0.0, 2.0), {}, {plate, plate});
    REQUIRE(crossed.size() == 12);
    CHECK(crossed[0].Points() == std::vector<Point2d>{{0, 0}, {10, 0}});
    // The second direction starts at x = 10, and its lines run upward.
    CHECK(crossed[6].Points() == std::vector<Point2d>{{10, 0}, {10, 10}});

    const Outlines ring{plate, disc({5, 5}, 3)};
    const Outlines mirrored = engrave(hatch(Mirrored, 30.0, 0.5), {}, ring);
    const auto angleOf = [](const CPolyline2d& l) { return std::atan2(l[1].y - l[0].y, l[1].x - l[0].x); };
    CHECK(angleOf(mirrored.front()) == Approx(std::numbers::pi / 6));
    CHECK(angleOf(mirrored.back()) == Approx(-std::numbers::pi / 6));
    const Stock stock = cut({mirrored.begin(), mirrored.end()}, ring, 0.52);
    CHECK(stock.leftInside(ring, -1.0, 0.3) == 0.0);
    CHECK(stock.cutOutside(ring, 0.27) == 0.0);

    // An unknown fill type succeeds with no lines, even at zero spacing; a known type fails at
    // that spacing.
    CHECK(engrave(hatch(cam::Engrave2D::FillType(7), 0.0, 0.0), {}, ring).empty());
    CHECK_FALSE(cam::Engrave2D(hatch(Single, 0.0, 0.0), {}, ring).Calculate());
    cam::Engrave2D cancelled(hatch(Single, 0.0, 1.0), {}, ring);
    cancelled.progress->Kill();
    // Cancelling counts as success here, with empty results, unlike OffsetPocket and
    // FacingPattern, whose Calculate returns false.
    CHECK(cancelled.Calculate());
    CHECK(cancelled.results.empty());
}
