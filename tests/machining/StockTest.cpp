/*
 * Checks the simulated stock that other tests can measure toolpaths with, comparing removed
 * volume, cleared area and heights with exact geometry or with dense sampling. Stock is cut either
 * directly along points or by running toolpath moves, which also tells rapids from feeds.
 */
#include "support/Stock.h"
#include "support/Shapes.h"

#include <doctest/doctest.h>

using doctest::Approx;
using std::numbers::pi;

TEST_CASE("the test stock loses the volume that each cutter sweeps")
{
    // The path is 20 long (12, 16, 20) and 2 deep. Each volume is the cross-section times 20 plus
    // the two round ends, which together make one full cutter. The 45 degree vee is 4 wide at the
    // surface, so its section is 4 and its ends form a cone; all three clear the same 80 + 4 pi.
    const std::pair<Cutter, double> cases[] = {{Cutter::flat(4), 20 * 4 * 2 + pi * 4 * 2},
                                               {Cutter::ball(4), 20 * pi * 4 / 2 + 2 * pi * 8 / 3},
                                               {Cutter::vee(6, 45), 20 * 4 + pi * 4 * 2 / 3}};
    for (const auto& [cutter, volume] : cases) {
        Stock stock({-5, -5}, {25, 25}, cutter, 0.05);
        stock.cut({{0, 0, -2}, {12, 16, -2}});
        CHECK(stock.removedVolume() == Approx(volume).epsilon(0.01));
        CHECK(stock.clearedArea() == Approx(80 + 4 * pi).epsilon(0.01));
    }
}

TEST_CASE("a sloped move cuts as deep as many plunges along it")
{
    for (const Cutter& cutter : {Cutter::flat(4), Cutter::ball(4), Cutter::vee(4, 30), Cutter::vee(4, 75)}) {
        Stock swept({-3, -3}, {9, 6}, cutter, 0.25);
        Stock plunged = swept;
        swept.cut({{0, 0, 0}, {6, 3, -4}});
        for (int i = 0; i <= 1000; ++i)
            plunged.cut({Point(6, 3, -4) * (i / 1000.0)});
        // Plunges only sample the sweep, so they may never remove more than it does. The next
        // check bounds the other side, so that the sweep cannot cut too much either.
        CHECK(swept.removedVolume() >= plunged.removedVolume() - 1e-9);
        CHECK(swept.removedVolume() == Approx(plunged.removedVolume()).epsilon(0.005));
    }
}

TEST_CASE("the test stock tells what rapids cut, and where the cuts lie")
{
    const shapes::Outlines plate{shapes::rectangle(0, 0, 10, 10)};
    Stock stock = Stock::around(plate, Cutter::flat(2), 0.05);
    // The rapid to x 6 runs back through the slot just cut, so it meets no material. The feed ends
    // on the plate's edge, where half a disc of radius 1 hangs over: pi / 2.
    stock.run({MoveRapidAtClearance(5, 5), MovePolyline{{{5, 5, -1}, {10, 5, -1}}}, MoveRapidXY(6, 5), MoveRetract{}});
    CHECK(stock.cutByRapids() == 0.0);
    CHECK(stock.cutOutside(plate, 0.0) == Approx(pi / 2).epsilon(0.02));
    CHECK(stock.cutInside(plate, 0.0) + stock.leftInside(plate, -1.0) == Approx(100));
    CHECK(stock.heightAt(7, 5) == -1.0);

    // The cutter's place carries over from the previous run. At x 6 the floor is already at -1, so
    // the rapid removes only the 2 below it, an area of pi times 2.
    stock.run({MoveZ(-3)});
    CHECK(stock.cutByRapids() == Approx(2 * pi).epsilon(0.02));
    CHECK(stock.clearedArea(-2.0) == Approx(pi).epsilon(0.02));
    CHECK(stock.lowestHeight() == -3.0);
}
