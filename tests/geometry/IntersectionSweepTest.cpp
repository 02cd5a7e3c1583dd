/*
 * Checks the intersection sweep against a slow search that tries the segments of different
 * polylines pair by pair. Random polylines go through both, and the two point lists are compared
 * as sets in both directions, so missed and invented points are counted apart. Small hand-made
 * cases then cover rings, dropped contours and strokes that meet at their ends.
 */
#include "geometry/IntersectionSweep.h"

#include "Checks.h"
#include "geometry/Segments.h"

namespace {

/// Every crossing, and every vertex of one polyline that lies on another, found by trying all pairs.
std::vector<Point2d> allPairs(const shapes::Outlines& polylines)
{
    std::vector<Point2d> found;
    for (const CPolyline2d& a : polylines) {
        for (const CPolyline2d& b : polylines) {
            // Crossings of a polyline with itself are not wanted, and one without length has no
            // segment to cross.
            if (&a == &b || a.Length() == 0.0 || b.Length() == 0.0)
                continue;
            // Overlapping segments have no single crossing point; the vertices that lie on the
            // other polyline stand for the overlap.
            std::ranges::copy_if(a, std::back_inserter(found), [&](const Point2d& p) { return b.IsNear(p, 1e-11); });
            for (int i = 1; i < a.Size(); ++i) {
                // Two polylines meet here in both orders, so a crossing can be listed twice;
                // missingFrom doesn't mind duplicates.
                for (int j = 1; j < b.Size(); ++j) {
                    Point2d p;
                    double s = 0, t = 0;
                    if (IntersectSegments2d(a[i - 1], a[i], b[j - 1], b[j], p, &s, &t) && s >= 0 && s <= 1 && t >= 0 &&
                        t <= 1)
                        found.push_back(p);
                }
            }
        }
    }
    return found;
}

// Counts the wanted points that the list lacks. Order and duplicates don't matter, so calling it
// both ways with a result of 0 means that the two lists hold the same points.
int missingFrom(const std::vector<Point2d>& list, const std::vector<Point2d>& wanted)
{
    return int(std::ranges::count_if(wanted, [&](const Point2d& p) { return std::ranges::count(list, p) == 0; }));
}

} // namespace

TEST_CASE("the sweep agrees with an all-pairs search")
{
    // A small lattice is full of verticals, overlaps and many segments through one point.
    for (const bool onLattice : {false, true}) {
        CAPTURE(onLattice);
        // The fixed seed repeats the same polylines on each run, so a failure can be reproduced.
        std::mt19937 random(7);
        int missed = 0;
        int invented = 0;
        for (int round = 0; round < 300; ++round) {
            shapes::Outlines polylines;
            for (int i = 0; i < 4; ++i)
                polylines.push_back(scribble(random, 6, 12.0, onLattice));
            std::vector<Point2d> swept;
            FindPolylineIntersections(polylines, {}, swept);
            const std::vector<Point2d> expected = allPairs(polylines);
            missed += missingFrom(swept, expected);
            invented += missingFrom(expected, swept);
        }
        CHECK(missed == 0);
        CHECK(invented == 0);
    }
}

TEST_CASE("a ring has its closing segment, and a contour of one point is dropped")
{
    std::vector<SweepContour> chains{makeSweepContour({{0, 0}, {10, 10}}), makeSweepContour({{3, 3}})};
    std::vector<SweepContour> rings{makeSweepContour({{0, 10}, {10, 10}, {10, 0}})};
    // The point left in the list must be gone afterwards, or the second count below would not be
    // 0.
    std::vector<Point2d> found{{99, 99}};
    IntersectionSweep sweep;
    collectIntersections(sweep, chains, rings, found);

    // The chain crosses the ring's implied segment from (10, 0) back to (0, 10) at (5, 5), and
    // ends on its corner (10, 10).
    const std::vector<Point2d> expected{{5, 5}, {10, 10}};
    CHECK(missingFrom(found, expected) == 0);
    CHECK(missingFrom(expected, found) == 0);
    CHECK(chains.size() == 1);
}

TEST_CASE("a stroke that ends on a crossed stroke, or where another starts, meets it")
{
    std::vector<Point2d> found;
    FindPolylineIntersections({{{7, 2}, {3, 8}}, {{7, 4}, {3, 4}}, {{0, 0}, {5, 5}}, {{7, 4}, {9, 9}}}, {}, found);
    CHECK(missingFrom(found, {{5, 5}, {7, 4}}) == 0);
    FindPolylineIntersections({{{3, 7}, {3, 4}}, {{3, 0}, {3, 4}}}, {}, found);
    CHECK(missingFrom(found, {{3, 4}}) == 0);
}
