/*
 * Checks polygon work from conversion up to regions: coordinates in millimetres become integer
 * paths, booleans and offsets act on those, and outlines are merged and nested into regions with
 * holes. Most results are checked by area, with shapes whose areas are easily worked out. The
 * polygon objects are tested through the same operations, and index-based merging is compared with
 * a plain search of pairs. Bad coordinates must throw and a cancelled run must return nothing.
 */
#include "Checks.h"
#include "foundation/Exception.h"
#include "foundation/progress.h"
#include "geometry/Booleans.h"
#include "geometry/Offsets.h"
#include "geometry/Regions.h"
#include "geometry/clipper_poly.h"
#include "geometry/gpc_poly.h"

#include <numeric>

using doctest::Approx;
using shapes::rectangle;
using shapes::square;

namespace {

// Converts square units back to square millimetres, so that expected areas can be written as plain
// numbers.
double areaOf(const ClipperLib::Paths& paths)
{
    return kr::PathsArea(paths) / kr::SquareUnitsPerSquareMm;
}

// Gives one net area per region, in the order returned. Holes have negative signed area, so adding
// them subtracts them.
std::vector<double> regionAreas(const shapes::Outlines& outlines, RegionMerge merge = RegionMerge::Merge)
{
    std::vector<double> areas;
    for (const Region2d& region : MakeRegions(outlines, merge, 0.001, kr::progress::Create())) {
        areas.push_back(region.outer.SignedArea());
        for (const CPolyline2d& hole : region.holes)
            areas.back() += hole.SignedArea();
    }
    return areas;
}

/// Merging as a plain search over all pairs.
ClipperLib::Paths mergeAllPairs(const shapes::Outlines& outlines)
{
    std::vector<ClipperLib::Paths> sets;
    for (const CPolyline2d& outline : outlines)
        sets.push_back(kr::ToClipperPaths(outline));
    for (auto& set : sets) {
        for (auto& other : sets) {
            const auto united = kr::Union(other, set);
            // Two sets merge when their union is a single contour and neither contains the other;
            // contained ones stay apart for the later nesting. A set paired with itself must fail
            // this test too, or the clear below would wipe the union just stored. Absorbed sets
            // stay in the list as empty entries, which keeps the order of the others.
            if (united.size() == 1 && !kr::Contains(other, set) && !kr::Contains(set, other)) {
                set = united;
                other.clear();
            }
        }
    }
    ClipperLib::Paths merged;
    for (const auto& set : sets)
        merged.insert(merged.end(), set.begin(), set.end());
    return merged;
}

} // namespace

TEST_CASE("conversion truncates toward zero, orients, and closes on the way back")
{
    // In units of 0.001 mm the value is -1.9, which truncates to -1 and rounds to -2.
    CHECK(kr::ToUnits(-0.0019) == -1);
    CHECK(kr::ToUnits(-0.0019, kr::Rounding::Nearest) == -2);

    ClipperLib::Paths paths;
    const CPolyline2d clockwise{{0, 0}, {0, 1}, {1, 0}};
    kr::ToClipperPath(paths, clockwise, false);
    // The same clockwise triangle goes in twice, first as an outer contour and then as a hole. The
    // flag decides the orientation, not the input, and GetContour reads the hole back from it.
    kr::ToClipperPath(paths, clockwise, true);
    CPolyline2d contour;
    bool hole = true;
    for (const int i : {0, 1}) {
        REQUIRE(kr::GetContour(paths, i, contour, hole));
        CHECK(hole == (i == 1));
        // Three corners plus the repeated first point.
        CHECK(contour.Size() == 4);
    }
    CHECK_FALSE(kr::GetContour(paths, 2, contour));
}

TEST_CASE("booleans and offsets give the areas of geometry")
{
    const auto a = kr::ToClipperPaths(rectangle(0, 0, 10, 10));
    const auto b = kr::ToClipperPaths(rectangle(6, 0, 10, 10));
    // The squares share the strip from x = 6 to 10, 4 * 10 in area. So the union is 200 - 40, the
    // difference 100 - 40 and the exclusive part 200 - 80.
    CHECK(areaOf(kr::Intersect(a, b)) == 40);
    CHECK(areaOf(kr::Union(a, b)) == 160);
    CHECK(areaOf(kr::Subtract(a, b)) == 60);
    CHECK(areaOf(kr::Xor(a, b)) == 120);
    CHECK(kr::Contains(kr::Union(a, b), a));
    CHECK_FALSE(kr::Contains(a, b));
    // Growing by 2 adds four side strips of 10 * 2 and, with round joins, four quarter discs of
    // radius 2. Mitred corners give a full 14 * 14 square.
    CHECK(areaOf(kr::OffsetPaths(a, 2)) == Approx(180 + 4 * std::numbers::pi).epsilon(1e-4));
    CHECK(areaOf(kr::OffsetPaths(a, 2, {.join = ClipperLib::jtMiter})) == 196);
    // An offset of 0.0004 is less than half of one 0.001 mm unit, so the area must not change.
    CHECK(kr::SameArea(kr::OffsetPaths(a, 0.0004), a));
    CHECK(kr::OffsetPaths(a, -6).empty());
    CHECK(kr::OffsetPaths({}, 1).empty());

    const auto disc = kr::ToClipperPath(shapes::disc({}, 10, 2000));
    CHECK(kr::ThinPath(disc, 5).size() < 200);
    // The tolerance of 5 is in path units, which makes it 0.005 mm here.
    CHECK(kr::FromClipperPath(disc).MaxDistance(kr::FromClipperPath(kr::ThinPath(disc, 5))) <= 0.005);
}

TEST_CASE("coordinates that are not finite or are huge fail visibly")
{
    // Converting such a double to an integer type that cannot hold it is undefined in C++, so it
    // has to be caught before the cast.
    for (const double bad : {double(NAN), double(INFINITY), -1e30}) {
        CAPTURE(bad);
        CPolyline2d broken = rectangle(0, 0, 10, 10);
        broken[2].y = bad;
        CHECK_THROWS_AS(kr::ToClipperPaths(broken), kr::Exception);
        CHECK_THROWS_AS(kr::OffsetPaths(kr::ToClipperPaths(square({}, 1)), bad), kr::Exception);
        CHECK_THROWS_AS(kr::gpc_poly(CPolyline(broken)).Union({}), kr::Exception);
        CHECK_THROWS_AS(regionAreas({broken}), kr::Exception);
    }
}

TEST_CASE("a figure of eight falls into its loops")
{
    // The long strokes cross at (1, 0), which leaves a triangle of area 2 * 1 / 2 = 1 on the left
    // and one of 6 * 3 / 2 = 9 on the right. A minimum area of 2 drops the small one.
    const CPolyline eight(CPolyline2d{{0, -1}, {0, 1}, {4, -3}, {4, 3}});
    CHECK(areaOf(kr::CleanContour(eight, 1)) == 10);
    CHECK(areaOf(kr::CleanContour(eight, 2)) == 9);
    CHECK(areaOf(kr::CleanContourKeepLargest(eight)) == 9);
    // A lone contour survives even below the minimum area.
    CHECK(areaOf(kr::CleanContour(CPolyline(square({}, 1)), 2)) == 1);
}

TEST_CASE("a stroke is kept where it lies inside the regions")
{
    const auto frame = kr::ToClipperPaths(shapes::Outlines{square({}, 10), square({}, 4)});
    const auto pieces = kr::ClipPolylineToRegions(frame, {{-9, 0}, {9, 0}});
    REQUIRE(pieces.size() == 2);
    // The frame runs from -5 to 5 with a hole from -2 to 2, so the stroke keeps two stretches of
    // 3.
    CHECK(pieces[0].Length() + pieces[1].Length() == Approx(6));
    CHECK(kr::ClipPolylineToRegions(frame, {{-9, 8}, {9, 8}}).empty());
}

TEST_CASE("the polygon objects share contours between copies and report holes")
{
    kr::clipper_poly large, small;
    // The contour is added through a temporary copy and must still show up in large, as copies
    // share their contours.
    kr::clipper_poly(large).AddContour(square({}, 10), false);
    small.AddContour(square({}, 4), false);
    CHECK(kr::Contains(large, small));
    CHECK(large.Subtract(small).NumContours() == 2);
    CHECK_FALSE(large.Subtract(small).Overlaps(small));

    const kr::gpc_poly frame =
        kr::gpc_poly(CPolyline(square({}, 10))).Subtract(kr::gpc_poly(CPolyline(square({}, 4.0004))));
    CPolyline contour;
    bool hole = false;
    REQUIRE(frame.GetContour(1, contour, hole));
    CHECK(hole);
    CHECK(contour.Size() == 4);
    // Half of 4.0004 survives as 2.0002, which shows that this polygon type does not snap to units
    // of 0.001.
    CHECK(contour.GetBounds().max == Point(2.0002, 2.0002, 0));
    CHECK_FALSE(frame.GetContour(2, contour, hole));
}

TEST_CASE("outlines become regions by merging and nesting")
{
    using Areas = std::vector<double>;
    const CPolyline2d left = rectangle(0, 0, 10, 10);
    // The square of 4 is a hole in that of 10, which leaves 100 - 16 = 84, and the square of 2
    // inside the hole is a region of its own.
    CHECK(regionAreas({square({}, 2), square({}, 10), square({}, 4)}) == Areas{84, 4});
    CHECK(regionAreas({left, rectangle(5, 0, 10, 10)}) == Areas{150});
    // Without merging, the shared strip of 5 * 10 cancels and each rectangle keeps its other half.
    CHECK(regionAreas({left, rectangle(5, 0, 10, 10)}, RegionMerge::Skip) == Areas{50, 50});
    // A bar across the mouth of a U would enclose a hole, so the two stay apart and cancel where they overlap.
    const CPolyline2d u{{0, 0}, {9, 0}, {9, 9}, {6, 9}, {6, 3}, {3, 3}, {3, 9}, {0, 9}};
    const Areas barred = regionAreas({u, rectangle(-1, 6, 11, 1)});
    // The U has 9 * 9 less its 3 * 6 mouth, which is 63. The bar covers 3 * 1 of each arm, and
    // that 6 is lost from both shapes.
    CHECK(std::reduce(barred.begin(), barred.end()) == 63 + 11 - 2 * 6);
    CHECK(regionAreas({left, left, left, left}) == Areas{100});
    CHECK(regionAreas({left, left}, RegionMerge::Skip).empty());
    // The triangle alone counts; an empty outline, a single point and a straight line are dropped
    // without an error.
    CHECK(regionAreas({{{0, 0}, {4, 0}, {4, 4}}, {}, {{1, 1}}, {{0, 9}, {1, 9}, {2, 9}}}) == Areas{8});

    const auto cancelled = kr::progress::Create();
    cancelled->Kill();
    CHECK(MakeRegions(shapes::Outlines{left}, RegionMerge::Merge, 0.001, cancelled).empty());
}

TEST_CASE("merging by index gives what a search of all pairs gives, and keeps the height")
{
    std::mt19937 random(3);
    for (int round = 0; round < 10; ++round) {
        shapes::Outlines outlines;
        for (const Point2d& centre : scribble(random, 40, 60.0))
            outlines.push_back(shapes::star(centre, 2.0 + double(random() % 8), 1.7));
        std::vector<CPolyline> merged = shapes::atHeight(outlines, -2);
        MergeOverlapping(merged, kr::progress::Create());

        const ClipperLib::Paths expected = mergeAllPairs(outlines);
        // Contours are compared index by index below, so merging must keep the order as well as
        // the count.
        REQUIRE(merged.size() == expected.size());
        for (std::size_t i = 0; i < merged.size(); ++i)
            CHECK(samePoints(merged[i], CPolyline(kr::FromClipperPath(expected[i]), -2)));
    }
}
