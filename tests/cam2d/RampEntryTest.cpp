/*
 * Checks the two ways into a cut other than a plain plunge: a ramp along the path itself and a
 * helix around a point. RampEntry takes a path with heights, and Calculate splits the work into
 * ramp, the way down, and cut, the pass at depth that starts where the ramp ends. Where no ramp is
 * possible the ramp stays empty and the cut alone remains.
 */
#include "cam2d/RampEntry.h"
#include "support/Shapes.h"

#include <doctest/doctest.h>

using doctest::Approx;

namespace {

// Measures descents; rising segments give negative angles and never beat the starting 0. A
// vertical drop gives 90 degrees, as atan2 accepts a zero run.
double steepestAngle(const CPolyline& path)
{
    double steepest = 0.0;
    for (int i = 1; i < path.Size(); ++i)
        steepest = std::max(steepest, std::atan2(path[i - 1].z - path[i].z, path[i].DistanceXY(path[i - 1])));
    return steepest * 180.0 / std::numbers::pi;
}

} // namespace

TEST_CASE("a ramp descends along its path at its angle and ends where the cut begins")
{
    const CPolyline2d paths[] = {
        shapes::rectangle(0, 0, 40, 40), shapes::rectangle(0, 0, 2, 3), {{0, 0}, {10, 0}}, {{0, 0}, {30, 0}, {30, 70}}};
    for (const CPolyline2d& path : paths) {
        for (const bool backAndForth : {false, true}) {
            INFO((&path - paths), " back and forth ", backAndForth);
            cam::RampEntry entry(CPolyline(path, -3.0));
            entry.backAndForth = backAndForth;
            REQUIRE(entry.Calculate(0.0, -3.0));
            CHECK(entry.open == !path.IsClosed());
            CHECK(entry.ramp.First().z == Approx(0.0));
            // Dropping 3 at the default 3 degrees takes 3 / tan(3°) = 57.243 in plan, whatever the
            // path's length. The 2 by 3 rectangle, 10 around, has to be run nearly six times.
            CHECK(entry.ramp.LengthXY() == Approx(57.243).epsilon(1e-4));
            CHECK(steepestAngle(entry.ramp) == Approx(3.0).epsilon(1e-3));
            CHECK(entry.ramp.Last() == entry.cut.First());
            CHECK(entry.cut.Length() == Approx(path.Length()));
            // Midpoints are tested because a segment that cuts across a corner has both its ends
            // on the path.
            for (int i = 1; i < entry.ramp.Size(); ++i)
                CHECK(path.Distance((entry.ramp[i - 1] + entry.ramp[i]).XY() / 2.0) < 1e-6);
            if (backAndForth)
                CHECK(entry.ramp.First().XY() == path.First());
        }
    }
}

TEST_CASE("a ramp stays above the raised parts of its path")
{
    // The path rises to 0 between x = 20 and 30, as over a holding tab, so the ramp must pass
    // there at 0 instead of sinking through.
    cam::RampEntry entry({{0, 0, -3}, {20, 0, -3}, {20, 0, 0}, {30, 0, 0}, {30, 0, -3}, {40, 40, -3}, {0, 0, -3}});
    REQUIRE(entry.Calculate(0.0, -2.0));
    CHECK(entry.ramp.Distance({25, 0, 0}) < 1e-6);
    // The path lies at -3, but this pass goes no deeper than its own bottom of -2.
    CHECK(entry.cut.GetBounds().min.z == -2.0);
}

TEST_CASE("where no ramp is possible the entry is a plunge")
{
    // Built anew for each subcase, since doctest runs the test case from its start for every one
    // of them.
    cam::RampEntry entry({{1, 1, -5}, {9, 1, -5}});
    SUBCASE("upright angle")
    {
        entry.rampAngle = 90.0;
    }
    SUBCASE("no length")
    {
        entry.path[1] = entry.path[0];
    }
    SUBCASE("next to no length")
    {
        entry.path[1].x = 1.0001;
    }
    REQUIRE(entry.Calculate(0.0, -3.0));
    CHECK(entry.ramp.IsEmpty());
    // Without a ramp the cut begins at the path's start, at the pass depth of -3 and not at the
    // path's -5.
    CHECK(entry.cut.First() == Point(1, 1, -3));
    // A single point gives no path to cut, and that is a failure, not a plunge.
    CHECK_FALSE(cam::RampEntry({{1, 1, -5}}).Calculate(0.0, -3.0));
}

TEST_CASE("a helix winds down into its centre")
{
    const Point centre(5, 5, -2);
    CPolyline helix;
    for (const bool clockwiseBuild : {true, false}) {
        cam::MakeHelixEntry(helix, centre, 0.0, 4.7625, 5.0, clockwiseBuild);
        // The start may lie slightly above the top, but not below it, where the first turn would
        // begin inside the material.
        CHECK(helix.First().z >= 0.0);
        CHECK(helix.First().z < 0.1);
        CHECK(helix.First().DistanceXY(centre) == Approx(2.38125));
        CHECK(helix.Last() == centre);
        CHECK(steepestAngle(helix) == Approx(5.0).epsilon(1e-3));
        CHECK(helix.Orientation() == (clockwiseBuild ? 1 : -1));
    }
    // With the top at the centre's own height there is nothing to descend.
    cam::MakeHelixEntry(helix, centre, -2.0, 4.0, 5.0, true);
    CHECK(helix.IsEmpty());
    // One turn at this angle would drop about 72000, so the start height has to be limited.
    cam::MakeHelixEntry(helix, centre, 0.0, 4.0, 89.99, true);
    CHECK(helix.First().z <= 4.0);

    // Angles of 90 degrees or more and diameters too small for a circle fall back to a straight
    // line from the top to the centre.
    for (const auto& [diameter, angle] : {std::pair{4.0, 90.0}, {4.0, 120.0}, {0.075, 5.0}, {0.0, 5.0}}) {
        cam::MakeHelixEntry(helix, centre, 0.0, diameter, angle, true);
        CHECK(helix.Points() == std::vector<Point>{{5, 5, 0}, centre});
    }
}
