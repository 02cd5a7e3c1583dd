/*
 * Checks the net of dropped points that is laid over a surface, and the grid of runs that its
 * slices fill. One target merely counts drops, which shows when a net is computed anew; the other
 * cases build nets over a cone, a valley and a ridge, where circles and corner lines are known in
 * advance. Slicing, crossings and corners all read a net that has been built first.
 */
#include <doctest/doctest.h>

#include <numbers>

#include "cam3d/area_model.h"
#include "cam3d/cl_net.h"
#include "geometry/CPolyline2d.h"
#include "support/Surfaces.h"

using doctest::Approx;
using namespace surfaces;

namespace {

/// A flat surface that counts its drops, and cancels the work at one of them.
struct CountingTarget : cam::DropCutterTarget {
    bool Drop(kr::cl_point& point, const kr::drop_cutter&) const override
    {
        // Counting starts at 1, so a value of 3 kills the progress during the third drop and -1
        // never matches.
        if (++drops == cancelAt)
            progress->Kill();
        point.position.z = 5.0f;
        return true;
    }

    // Mutable because Drop is const, and atomic so that the count stays exact if drops come from
    // several threads.
    mutable std::atomic<int> drops = 0;
    int cancelAt = -1;
    std::shared_ptr<kr::progress> progress = kr::progress::Create();
};

kr::cl_net netOver(const Height& height, const kr::drop_cutter& cutter)
{
    kr::cl_net net(0.001);
    net.Build(mesh(height, 20.0, 0.5), {{0.1, 0.1, 0}, {19, 19, 10}}, 0.25, 0.01, cutter, 0.0, 0.01,
              kr::progress::Create());
    return net;
}

} // namespace

TEST_CASE("a net is reused only when it is complete")
{
    const auto build = [](kr::cl_net& net, const std::shared_ptr<CountingTarget>& target) {
        target->drops = 0;
        // A fresh progress is needed for each build, since the one before may have been killed.
        target->progress = kr::progress::Create();
        return net.Build(target, {{0, 0, 0}, {10, 5, 9}}, 1.0, 0.1, flatCutter(1.0), 0.0, 0.1, target->progress);
    };
    kr::cl_net net(0.001);
    const auto target = std::make_shared<CountingTarget>();
    REQUIRE(build(net, target));
    CHECK(net.ColumnCount() == 11);
    CHECK(net.RowCount() == 7);
    const int allDrops = target->drops;
    CHECK(build(net, target));
    CHECK(target->drops == 0);

    // A kill at the third drop makes the build fail, while one 20 drops before the end still lets
    // it return true. In both cases the next build drops every point again, so a true result alone
    // does not make a net reusable.
    for (const int cancelAt : {3, allDrops - 20}) {
        kr::cl_net interrupted(0.001);
        target->cancelAt = cancelAt;
        CHECK(build(interrupted, target) == (cancelAt > 3));
        target->cancelAt = -1;
        CHECK(build(interrupted, target));
        CHECK(target->drops == allDrops);
    }
}

TEST_CASE("a net over a cone has circles for slices and crossings")
{
    const Point2d centre(10, 10);
    const kr::cl_net net =
        netOver([&](double x, double y) { return std::max(0.0, 8.0 - centre.DistanceTo(x, y)); }, flatCutter(1.0));

    area_model model;
    net.Slice(model, 3.0);
    model.Invert();
    std::vector<CPolyline> islands;
    std::vector<CPolyline> outers;
    model.Trace(islands, outers);
    REQUIRE(islands.size() == 1);
    CHECK(outers.size() == 1);
    // The edge of the flat cutter touches the cone 1 before its axis, so the tip is at 9 - d for a
    // distance d from the centre. At height 3 that makes a circle of radius 6.
    CHECK(CPolyline2d(islands[0]).Area() == Approx(std::numbers::pi * 36.0).epsilon(0.01));

    std::list<kr::cl_point> crossings;
    net.Crossings(crossings, 3.0);
    // The circle is 12 across, which is 48 rows and 48 columns at a spacing of 0.25, and each of
    // them crosses it twice.
    CHECK(crossings.size() == 4 * 48);
    for (const kr::cl_point& point : crossings) {
        const Point2d outward = point.position.XY() - centre;
        REQUIRE(outward.Length() == Approx(6.0).epsilon(0.005));
        REQUIRE(point.slope / 1e5 == Approx(std::sqrt(0.5)).epsilon(0.05));
        // Codes 1 and 2 belong to crossings along x, the higher ones to those along y; an odd code
        // marks the side where the surface falls as the coordinate grows.
        const double falling = point.code <= 2 ? outward.x : outward.y;
        REQUIRE((falling > 0.0) == (point.code % 2 == 1));
    }

    double lowest = -1.0;
    double highest = -1.0;
    CHECK_FALSE(net.ZRange(lowest, highest, false, {{50, 50, 0}, {60, 60, 0}}));
    CHECK(lowest == -1.0);
    CHECK(net.ZRange(lowest, highest, false, {{0, 0, 0}, {20, 20, 0}}));
    CHECK(lowest == 0.0);
    CHECK(highest == 8.0);
}

TEST_CASE("corners lie along a valley and not along a ridge, however often they are asked for")
{
    std::list<kr::cl_point> corners;
    const kr::cl_net valley = netOver([](double x, double) { return std::abs(x - 10.0); }, ballCutter(1.0));
    for (int asked = 0; asked < 2; ++asked) {
        valley.FindCorners(corners, 15.0);
        CHECK(std::ssize(corners) >= valley.RowCount());
        for (const kr::cl_point& corner : corners)
            REQUIRE(std::abs(corner.position.x - 10.0) < 0.25);
    }
    netOver([](double x, double) { return 12.0 - std::abs(x - 10.0); }, ballCutter(1.0)).FindCorners(corners, 15.0);
    // The list still held the corners of the valley, so the search must empty it first.
    CHECK(corners.empty());
}

TEST_CASE("an area grid clamps, joins and inverts its runs")
{
    area_model model;
    model.Setup(0.0, 0.0, 3, 4, 1.0);
    // A row spans 0 to 2 here. The two runs are cut to 1..2 and 0..1 and join at 1, so nothing is
    // left after inverting. The run 7..9 of row 2 lies wholly outside and is dropped, so that row
    // inverts to its full span.
    model.AddRowRun(0, 1.0, 10.0);
    model.AddRowRun(0, -5.0, 1.0);
    model.AddRowRun(1, 0.5, 1.0);
    model.AddRowRun(2, 7.0, 9.0);
    model.Invert();
    CHECK(model.Row(0).empty());
    REQUIRE(model.Row(1).size() == 2);
    CHECK(model.Row(1)[0].end == 0.5);
    CHECK(model.Row(1)[1].start == 1.0);
    REQUIRE(model.Row(2).size() == 1);
    CHECK(model.Row(2)[0].end == 2.0);
}
