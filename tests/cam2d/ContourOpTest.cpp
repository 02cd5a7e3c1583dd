/*
 * Calculates contour paths for drawn outlines, writes them as moves and runs the moves on a
 * simulated stock, so that checks can look at the material left. Contour carries the chain:
 * moves() calculates first, and machined() runs the result with a cutter of the tool's diameter.
 * Other tests look at the paths or moves themselves, for ring direction, clipping, descents and
 * cancelling.
 */
#include "cam2d/ContourOp.h"
#include "PathSamples.h"
#include "foundation/progress.h"
#include "support/Shapes.h"
#include "support/Stock.h"

#include <doctest/doctest.h>

using doctest::Approx;
using namespace shapes;
using Side = ContourOp::OffsetDirection;

namespace {

constexpr double Diameter = 4.0;

/// Cuts to -10 in steps of 3, with tabs 8 wide and 5 high.
struct Contour : ContourOp {
    Contour(const Outlines& outlines, Side side, bool ramping = false)
    {
        tool.diameter = Diameter;
        SetOffsetDirection(side);
        SetEnableRamping(ramping);
        for (const CPolyline2d& outline : outlines)
            outline.IsClosed() ? AddClosedContour(outline) : AddOpenContour(outline);
    }

    const std::vector<CPolyline>& calculated()
    {
        REQUIRE(Calculate(kr::progress::Create()));
        return GetPaths();
    }

    ToolpathMoveList moves()
    {
        calculated();
        ToolpathMoveList list;
        REQUIRE(WriteMoves(list, kr::progress::Create()));
        return list;
    }

    Stock machined()
    {
        Stock stock({-6, -6}, {66, 66}, Cutter::flat(Diameter), 0.2);
        stock.run(moves());
        return stock;
    }
};

} // namespace

TEST_CASE("a contour cuts a slot to full depth on its own side only")
{
    const CPolyline2d box = rectangle(0, 0, 30, 20);
    struct Case {
        const char* name;
        Outlines drawn;
        // Cases that give one list are checked against the outlines as drawn. The repeated and
        // sliver cases name the plain box, the one shape that counts as the part.
        Outlines part = drawn;
    };
    for (const Case& c : std::vector<Case>{
             {"rectangle", {box}},
             {"repeated", {box, box}, {box}},
             {"sliver beside it", {box, {{0, 40}, {20, 40}, {0, 40}}}, {box}},
             {"islands", ringWithIsland()},
             {"neck", narrowNeck(3)},
             {"small disc", {disc({9, 9}, 3)}},
             {"star", {star({30, 30}, 28, 12)}},
         }) {
        for (const Side side : {Side::Inside, Side::Outside}) {
            for (const bool ramping : {false, true}) {
                INFO(std::string(c.name), " side ", int(side), " ramping ", ramping);
                const Stock stock = Contour(c.drawn, side, ramping).machined();
                CHECK(stock.cutByRapids() == 0.0);
                // Inside cuts must not touch material outside the part, and outside cuts none
                // within it.
                CHECK((side == Side::Inside ? stock.cutOutside(c.part) : stock.cutInside(c.part)) == 0.0);
                CHECK(stock.lowestHeight() == Approx(-10));
                // The area cut to the bottom has to match the whole area cut, which shows that no
                // ledge is left at a higher pass.
                CHECK(stock.clearedArea(-9.999) == Approx(stock.clearedArea()).epsilon(0.002));
                // The slot is as wide as the tool, so nothing farther than one diameter from the
                // drawn lines may be cut.
                CHECK(stock.areaWhere([&](const Point2d& p, double z) {
                    return z < 0 && distanceTo(c.drawn, p) > Diameter + Stock::OutlineMargin;
                }) == 0.0);
            }
        }
    }
    // Drawing the box twice must not add a second round of passes.
    CHECK(Contour({box, box}, Side::Outside).moves().size() == Contour({box}, Side::Outside).moves().size());
}

TEST_CASE("rings keep the stock to leave, and climbing turns them round")
{
    const Outlines washer{disc({30, 30}, 25), disc({30, 30}, 10)};
    Contour op(washer, Side::Inside);
    op.SetStockToLeave(0.5);
    REQUIRE(op.calculated().size() == 2);
    // Half the diameter plus the stock to leave: 2 + 0.5 = 2.5.
    CHECK(closestApproach(op.GetPaths(), washer) == Approx(2.5).epsilon(0.004));
    CHECK(op.GetPaths()[0].Orientation() == 1);
    CHECK(op.GetPaths()[1].Orientation() == -1);

    op.SetClimb(true);
    // The change of direction drops the paths, so they have to be calculated again.
    CHECK(op.GetPaths().empty());
    CHECK(op.calculated()[1].Orientation() == 1);
    CHECK(Contour(washer, Side::BothSides).calculated().size() == 4);
    CHECK(samePaths(Contour({washer[0]}, Side::OnLine).calculated(), atHeight({washer[0]})));
}

TEST_CASE("a clip box limits the paths")
{
    Contour op({rectangle(0, 0, 40, 20)}, Side::Outside);
    op.SetClipBox({{-10, -10}, {20, 50}});
    REQUIRE_FALSE(op.calculated().empty());
    // Unclipped, the outside path would reach x = 42, the box edge plus the tool radius.
    CHECK(std::ranges::max(samplesAlong(op.GetPaths()), {}, &Point::x).x == Approx(20));
    CHECK(op.machined().cutByRapids() == 0.0);
}

TEST_CASE("contour tabs stay, also where a path starts")
{
    // Being 8 wide, the tabs at 25 and 29 overlap and hold from 21 to 33. Those at 0 and 50 sit on
    // the ends of the open line and hold up to 4 and from 46.
    const std::vector<Point2d> tabs{{0, 0}, {25, 0}, {29, 0}, {50, 0}};
    for (const CPolyline2d& outline : {rectangle(0, 0, 50, 30), CPolyline2d{{0, 0}, {50, 0}}}) {
        for (const bool ramping : {false, true}) {
            INFO("closed ", outline.IsClosed(), " ramping ", ramping);
            Contour op({outline}, Side::OnLine, ramping);
            op.SetStepdown(2);
            for (const Point2d& tab : tabs)
                op.AddTab(tab);
            const Stock stock = op.machined();
            CHECK(stock.cutByRapids() == 0.0);
            for (const double x : {0.0, 3.8, 21.2, 27.0, 32.8, 50.0})
                CHECK(stock.heightAt(x, 0) == Approx(-5));
            for (const double x : {4.3, 20.7, 33.3})
                CHECK(stock.heightAt(x, 0) == Approx(-10));
        }
    }
}

TEST_CASE("without ramps a closed path is entered once and an open one for every pass")
{
    const auto entries = [](const CPolyline2d& outline) {
        std::vector<float> heights;
        for (const ToolpathMove& move : Contour({outline}, Side::OnLine).moves()) {
            if (const auto* descent = std::get_if<MoveZ>(&move))
                heights.push_back(descent->z);
        }
        return heights;
    };
    CHECK(entries(rectangle(0, 0, 9, 9)) == std::vector<float>{0.25f});
    // A pass is entered 0.25 above the level already cut: for cuts at -3, -6, -9 and -10 that
    // gives 0.25, -2.75, -5.75 and -8.75. Quarters are exact in binary, so the floats can be
    // compared directly.
    CHECK(entries({{0, 0}, {9, 0}}) == std::vector<float>{0.25f, -2.75f, -5.75f, -8.75f});
}

TEST_CASE("contour passes fail without a stepdown, and stop when cancelled")
{
    Contour op(ringWithIsland(), Side::Outside);
    const std::size_t complete = op.moves().size();

    ToolpathMoveList moves;
    const auto cancelled = kr::progress::Create();
    cancelled->Kill();
    CHECK_FALSE(op.WriteMoves(moves, cancelled));
    // Killed before the start, the writer may still leave some moves, but not the complete list.
    CHECK(moves.size() < complete);

    for (const double stepdown : {0.0, -1.0}) {
        op.SetStepdown(stepdown);
        CHECK_FALSE(op.WriteMoves(moves, kr::progress::Create()));
    }
}
