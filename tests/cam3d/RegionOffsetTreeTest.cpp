/*
 * Checks the passes that clear a region by rings set inward from its boundary and around its
 * islands. A helper feeds the outlines to the tree, boundary first, and calculates; the cases then
 * measure the passes directly or cut them into a simulated stock to find what was left or wrongly
 * removed.
 */
#include <doctest/doctest.h>

#include "cam3d/RegionOffsetTree.h"
#include "foundation/progress.h"
#include "support/Shapes.h"
#include "support/Stock.h"

namespace {

/// The first outline is the boundary, the others are islands.
std::vector<CPolyline> rings(const shapes::Outlines& outlines, double stepover, bool reverse = false,
                             double tolerance = 0.01)
{
    cam::RegionOffsetTree tree(tolerance);
    tree.AddBoundary(CPolyline(outlines.front()).Points());
    for (std::size_t i = 1; i < outlines.size(); ++i)
        tree.AddIsland(CPolyline(outlines[i]).Points());
    std::vector<CPolyline> passes;
    REQUIRE(tree.Calculate(stepover, stepover, reverse, passes, kr::progress::Create()));
    return passes;
}

} // namespace

TEST_CASE("the rings of a rectangle form one pass from the inside outward")
{
    for (const bool reverse : {false, true}) {
        const auto passes = rings({shapes::rectangle(0, 0, 20, 10)}, 2.0, reverse);
        REQUIRE(passes.size() == 1);
        // Rings lie 0, 2 and 4 inside the outline: 20 by 10, 16 by 6 and 12 by 2, with lengths 60,
        // 44 and 28. Two diagonal links of sqrt(2² + 2²) join them. The innermost ring has y from
        // 4 to 6, hence a start 1 away from the middle.
        CHECK(passes[0].Length() == doctest::Approx(28.0 + 44.0 + 60.0 + 2.0 * std::sqrt(8.0)));
        CHECK(std::abs(passes[0].First().y - 5.0) == doctest::Approx(1.0));
        CHECK(passes[0].Orientation() == (reverse ? -1 : 1));
    }
}

TEST_CASE("rings clear a pocket and keep out of its islands")
{
    shapes::Outlines fenced{shapes::square({0, 0}, 70)};
    const CPolyline2d posts = shapes::disc({0, 0}, 12, 12);
    for (int i = 0; i < 12; ++i)
        fenced.push_back(shapes::disc(posts[i], 2.5, 16));
    const shapes::Outlines star{shapes::star({0, 0}, 30, 14), shapes::square({2, 1}, 5)};

    for (const shapes::Outlines& outlines : {fenced, star, shapes::narrowNeck()}) {
        // The same passes are cut twice: a cutter 3 wide shows whether passes 1.4 apart leave
        // anything standing, and one 0.3 wide shows where the centre line runs. Half of 0.3 plus a
        // margin of 0.02 gives the 0.17 allowed outside.
        Stock cleared = Stock::around(outlines, Cutter::flat(3.0), 0.25);
        Stock traced = Stock::around(outlines, Cutter::flat(0.3), 0.25);
        for (CPolyline pass : rings(outlines, 1.4)) {
            pass.SetZ(-1.0);
            cleared.cut(pass);
            traced.cut(pass);
        }
        CHECK(cleared.leftInside(outlines, -0.5) == 0.0);
        CHECK(traced.cutOutside(outlines, 0.17) == 0.0);
    }
}

TEST_CASE("a tolerance far above the stepover still gives rings, and a cancellation none")
{
    const auto passes = rings({shapes::star({0, 0}, 3, 1.5)}, 0.1, false, 0.5);
    CPolyline all;
    for (const CPolyline& pass : passes)
        all.Append(pass);
    // The innermost rings must still come near the centre, although the tolerance is five times
    // the stepover.
    CHECK(all.DistanceXY({}) < 0.5);

    cam::RegionOffsetTree tree(0.01);
    tree.AddBoundary(CPolyline(shapes::square({0, 0}, 10)).Points());
    const auto cancelled = kr::progress::Create();
    cancelled->Kill();
    std::vector<CPolyline> none;
    CHECK_FALSE(tree.Calculate(1.0, 1.0, false, none, cancelled));
    CHECK(none.empty());
}
