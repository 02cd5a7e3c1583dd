/*
 * Offsets closed regions and open lines and compares the results with sizes and points that can be
 * worked out by hand. Closed results are checked through their signed area, negative for an outer
 * boundary and positive for a hole, so one number covers size and direction. Open results are
 * compared by points, length or point count, and random lines are checked for clearance.
 */
#include "cam2d/CutterCheck.h"
#include "PathSamples.h"
#include "cam2d/CutterOffsetCheck.h"
#include "cam2d/RegionInset.h"
#include "support/Shapes.h"

#include <doctest/doctest.h>

#include <numbers>
#include <random>

using doctest::Approx;
using namespace shapes;

namespace {

constexpr double Pi = std::numbers::pi;

std::vector<CPolyline> offsetOpen(const CPolyline2d& contour, double distance, bool sharp = false)
{
    CutterOffsetCheck check(0.01);
    check.AddVector(contour);
    check.SetSharpCorners(sharp);
    check.Calculate(distance);
    return check.GetPaths();
}

void checkAreas(const Outlines& rings, const std::vector<double>& signedAreas)
{
    REQUIRE(rings.size() == signedAreas.size());
    for (std::size_t i = 0; i < rings.size(); ++i) {
        CHECK(rings[i].IsClosed());
        CHECK(rings[i].SignedArea() == Approx(signedAreas[i]).epsilon(0.001));
    }
}

} // namespace

TEST_CASE("regions are offset with the right size and direction")
{
    struct Case {
        const char* name;
        Outlines outlines;
        double distance;
        bool sharp;
        std::vector<double> signedAreas;
    };
    const CPolyline2d box = rectangle(0, 0, 10, 10);
    // Grown by 2, the box gains four strips of 10 x 2 and four quarter circles: 100 + 80 + 4 pi.
    // The slot is 5 wide and closes up under 3 from both sides. The overlapping boxes count as one
    // of 15 x 10, which shrinks to 13 x 8 = 104.
    for (const Case& c : std::vector<Case>{
             {"shrunk", {box}, -2, false, {-36}},
             {"grown", {box}, 2, false, {180 + 4 * Pi}},
             {"mitred", {box}, 2, true, {196}},
             {"slot", {rectangle(0, 0, 50, 5)}, -3, false, {}},
             {"overlapping", {box, rectangle(5, 0, 10, 10)}, -1, false, {-104}},
             {"repeated", {box, box}, -1, false, {-64}},
             {"with hole", {box, square({5, 5}, 2)}, -1, false, {-64, 12 + Pi}},
         }) {
        INFO(std::string(c.name));
        CutterCheck check(0.005);
        for (const CPolyline2d& outline : c.outlines)
            check.AddVector(outline);
        check.SetSharpCorners(c.sharp);
        CHECK(check.Calculate(c.distance, kr::progress::Create()));
        checkAreas(Outlines(check.GetRegions().begin(), check.GetRegions().end()), c.signedAreas);
    }
}

TEST_CASE("a single contour shrinks for a positive distance")
{
    Outlines rings;
    OffsetClosedContour(1, 0.005, rectangle(0, 0, 10, 10), rings);
    // The distance has the opposite sense to the one CutterCheck takes: -1 grows the box here, to
    // 100 + 40 + pi. The second call adds its ring to the first.
    OffsetClosedContour(-1, 0.005, rectangle(0, 0, 10, 10), rings);
    checkAreas(rings, {-64, -140 - Pi});
    CHECK(rings[0].First() == Point2d(1, 1));
}

TEST_CASE("an inset lists holes first and drops what is too small")
{
    cam::RegionInset inset;
    inset.offset = 1.0;
    inset.outline = rectangle(0, 0, 10, 10);
    inset.islands = {square({5, 5}, 2)};
    CHECK(inset.Calculate());
    checkAreas(inset.output, {12 + Pi, -64});

    // The hole, about 15.1 in area, falls under the limit; the boundary of 64 stays.
    inset.minArea = 20.0;
    checkAreas(cam::InsetRegion(inset.outline, inset.islands, inset), {-64});
}

TEST_CASE("an open line is offset to the left and backwards, or to the right and forwards")
{
    const CPolyline2d line{{0, 0}, {10, 0}};
    CHECK(samePaths(offsetOpen(line, 1), {{{10, 1, 0}, {0, 1, 0}}}));
    CHECK(samePaths(offsetOpen(line, -1), {{{0, -1, 0}, {10, -1, 0}}}));
    CHECK(offsetOpen({{1, 1}, {1, 1}}, 1).empty());
}

TEST_CASE("an outside corner gets an arc, a mitre, or a bevel when it is too sharp")
{
    const CPolyline2d corner{{0, 0}, {10, 0}, {10, -10}};
    const auto round = offsetOpen(corner, 1);
    REQUIRE(round.size() == 1);
    CHECK(round[0].Length() == Approx(20 + Pi / 2).epsilon(0.001));
    CHECK(samePaths(offsetOpen(corner, 1, true), {{{11, -10, 0}, {11, 1, 0}, {0, 1, 0}}}));

    // The line turns back at about 6 degrees, where a mitre would reach some 20 out. Cutting it
    // off leaves two points at the corner, so four in total.
    const auto bevelled = offsetOpen({{0, 0}, {10, 0}, {0, -1}}, 1, true);
    REQUIRE(bevelled.size() == 1);
    CHECK(bevelled[0].Size() == 4);
}

TEST_CASE("no part of an open offset comes near the line")
{
    // The generator keeps its default seed, so a new run tries the same 60 scribbles.
    std::mt19937 random;
    for (int round = 0; round < 60; ++round) {
        CPolyline2d scribble;
        for (int i = 0; i < 6; ++i)
            scribble.AddPoint({random() % 300 / 10.0, random() % 300 / 10.0});
        CAPTURE(round);
        const auto pieces = offsetOpen(scribble, 2);
        CHECK(closestApproach(pieces, {scribble}) > 2 - 0.0151);
        CHECK(std::ranges::all_of(pieces, [](const CPolyline& piece) { return piece.Size() > 1; }));
    }
}
