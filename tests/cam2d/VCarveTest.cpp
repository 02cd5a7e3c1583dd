/*
 * Checks V-carving and the medial axis beneath it. Each point of a result carries in z how deep
 * the cone goes, or for the bare axis the distance to the outlines, so the main check compares z
 * with a distance measured independently at samples along the lines. Depths are positive and are
 * negated before a simulated stock is cut. The other cases use shapes whose lengths and depths can
 * be worked out by hand.
 */
#include "PathSamples.h"
#include "cam2d/MedialAxis.h"
#include "cam2d/VCarve2D.h"
#include "geometry/Angles.h"
#include "support/Shapes.h"
#include "support/Stock.h"

#include <doctest/doctest.h>

using doctest::Approx;
using namespace shapes;

namespace {

// The waist at y = 15 is 2 wide, from x = 9 to 11, so the carve has to rise there and sink again
// on the other side.
const Outlines hourglass{{{0, 0}, {20, 0}, {11, 15}, {20, 30}, {0, 30}, {9, 15}, {0, 0}}};

std::vector<CPolyline> carve(const Outlines& outlines, double angle = 45, double maxDepth = 50, bool flatBottom = false)
{
    cam::VCarve2D engine;
    engine.angle = angle;
    engine.maxDepth = maxDepth;
    engine.flatBottom = flatBottom;
    engine.contours = outlines;
    REQUIRE(engine.Calculate());
    return engine.paths;
}

cam::MedialAxis axisOf(const CPolyline2d& outline)
{
    cam::MedialAxis axis;
    axis.Add(outline);
    axis.Build(0.005);
    return axis;
}

/// By how much z times `radiusPerZ` misses the distance to the outlines, which is negative outside them.
double worstRadiusError(const std::vector<CPolyline>& lines, const Outlines& outlines, double radiusPerZ)
{
    double worst = 0.0;
    for (const Point& p : samplesAlong(lines, 0.2)) {
        // Outside the outlines the clearance turns negative, so a line that strays out adds its
        // distance to the error instead of hiding behind it.
        const double clearance = distanceTo(outlines, p.XY()) * (isEnclosedBy(outlines, p.XY()) ? 1 : -1);
        worst = std::max(worst, std::abs(p.z * radiusPerZ - clearance));
    }
    return worst;
}

double totalLength(const std::vector<CPolyline>& lines)
{
    double length = 0.0;
    for (const CPolyline& line : lines)
        length += line.LengthXY();
    return length;
}

} // namespace

TEST_CASE("the cone touches the outline everywhere along a V-carve, and carves the whole shape")
{
    const std::vector<std::pair<std::string, Outlines>> cases{
        {"hourglass", hourglass},
        {"letters", letters(4, 20)},
        {"neck", narrowNeck()},
        {"ring", {disc({15, 15}, 15), disc({17, 15}, 7)}},
        {"star", {star({15, 15}, 15, 6)}},
        {"island touching the wall", {rectangle(0, 0, 30, 20), {{15, 0}, {22, 12}, {8, 12}, {15, 0}}}},
    };
    for (const auto& [name, outlines] : cases) {
        for (const double angle : {30.0, 45.0}) {
            INFO(name, " at ", angle);
            const std::vector<CPolyline> paths = carve(outlines, angle);
            // The angle is measured from the cone's axis to its flank, so the cone's radius at
            // depth z is z * tan(angle).
            CHECK(worstRadiusError(paths, outlines, std::tan(kr::DegreesToRadians(angle))) < 0.03);

            Stock stock({-2, -2}, {52, 52}, Cutter::vee(22, angle), 0.25);
            for (CPolyline path : paths) {
                // The stock has its top at 0 and depth below, and the loop takes each path by
                // value so that its sign can be changed.
                std::ranges::for_each(path, [](Point& p) { p.z = -p.z; });
                stock.cut(path);
            }
            CHECK(stock.cutOutside(outlines, 0.03) == 0.0);
            // Testing just under the surface asks whether a place was touched at all, since a
            // V-carve has no common floor.
            CHECK(stock.leftInside(outlines, -0.001, 0.1) == 0.0);
        }
    }
}

TEST_CASE("a circle is a single plunge")
{
    const auto paths = carve({disc({10, 20}, 3)}, 30);
    REQUIRE(paths.size() == 1);
    REQUIRE(paths[0].Size() == 2);
    // The cone of 30 degrees has a radius of 3 at a depth of 3 / tan(30°) = 3 * sqrt(3) = 5.196.
    CHECK(paths[0].First().Distance({10, 20, 3 * std::sqrt(3.0)}) < 0.02);
}

TEST_CASE("the depth limit clamps the lines, or with a flat bottom ends them")
{
    const Outlines box{rectangle(0, 0, 30, 10)};
    const auto clamped = carve(box, 45, 2, false);
    CHECK(std::ranges::max(samplesAlong(clamped), {}, &Point::z).z == Approx(2));
    // The axis of the box is a line of 20 and four diagonals of 5 * sqrt(2). Clamping changes
    // depths but not this length in plan.
    CHECK(totalLength(clamped) == Approx(20 + 20 * std::sqrt(2.0)));

    const auto corners = carve(box, 45, 2, true);
    REQUIRE(corners.size() == 4);
    for (const CPolyline& line : corners) {
        CHECK(std::max(line.First().z, line.Last().z) == 2.0);
        // At 45 degrees the limit of 2 is reached 2 from both walls, so each corner line ends
        // after 2 * sqrt(2), and the middle is left out.
        CHECK(line.LengthXY() == Approx(2 * std::sqrt(2.0)).epsilon(0.001));
    }
}

TEST_CASE("V-carving does not depend on its threads, and fails for no angle or when cancelled")
{
    CHECK(samePaths(carve(letters(24)), carve(letters(24))));
    // An outline that runs out and back encloses nothing, which gives no paths but is not a
    // failure.
    CHECK(carve({{{0, 0}, {5, 0}, {0, 0}}}).empty());

    cam::VCarve2D engine;
    engine.contours = hourglass;
    engine.angle = 0;
    CHECK_FALSE(engine.Calculate());
    // A valid angle is set again so that cancelling is the one remaining reason to fail.
    engine.angle = 45;
    engine.progress->Kill();
    CHECK_FALSE(engine.Calculate());
}

TEST_CASE("the medial axis stays inside outlines that cross or touch between their vertices")
{
    // The bow tie's sides cross where it has no vertex, and the island's tip touches the middle of
    // the plate's lower side.
    const Outlines bowTie{{{0, 0}, {20, 11}, {20, 0}, {0, 10}, {0, 0}}};
    const Outlines tipOnWall{rectangle(0, 0, 30, 20), {{15, 0}, {22, 12}, {8, 12}, {15, 0}}};
    for (const Outlines& outlines : {bowTie, tipOnWall}) {
        cam::MedialAxis axis;
        for (const CPolyline2d& outline : outlines)
            axis.Add(outline);
        axis.Build(0.005);
        CHECK(totalLength(axis.medialLines) > 20);
        // The factor is 1 because the axis stores the clearance itself in z.
        CHECK(worstRadiusError(axis.medialLines, outlines, 1.0) < 0.03);
    }
}

TEST_CASE("the medial axis of simple outlines")
{
    const double diagonals = 20 * std::sqrt(2.0);
    const cam::MedialAxis box = axisOf(rectangle(0, 0, 10, 10));
    CHECK(totalLength(box.medialLines) == Approx(diagonals));
    CHECK(box.cornerLines.empty());

    // The vertex at (4, 0) lies on a straight side and must not grow a branch, so the length stays
    // that of the plain square's two diagonals.
    const CPolyline2d withStraightJoint{{0, 0}, {4, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    CHECK(totalLength(axisOf(withStraightJoint).medialLines) == Approx(diagonals).epsilon(0.001));

    INFO("a narrow spike is no flattened curve: the axis runs out to its tip");
    // The spike is 15 long with a half angle of 3 degrees. Its sides meet at a very sharp point,
    // unlike the nearly straight joints of a flattened curve.
    const double halfRoot = 15.0 * std::tan(kr::DegreesToRadians(3.0));
    const CPolyline2d spiked{{0, 0},  {20, 0}, {20, 10 - halfRoot}, {35, 10}, {20, 10 + halfRoot}, {20, 20},
                             {0, 20}, {0, 0}};
    CHECK(std::ranges::max(samplesAlong(axisOf(spiked).medialLines), {}, &Point::x).x == Approx(35).epsilon(0.001));

    INFO("a flattened curve has no spikes towards its vertices");
    // An ellipse's axis ends at the centres of curvature of its tips, 10² / 20 = 5 inside them, so
    // it is 2 * (20 - 5) = 30 long. Branches to the 256 vertices would add far more than 5
    // percent.
    CHECK(totalLength(axisOf(ellipse({}, 20, 10, 256)).medialLines) == Approx(30).epsilon(0.05));
    CHECK(axisOf(rectangle(0, 0, 0.0002, 0.0002)).medialLines.empty());
}
