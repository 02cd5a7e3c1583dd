/*
 * Tests corner rounding, where a search returns one candidate for each corner that has room for
 * the radius. A candidate's geometry is the whole outline with just that corner rounded, so
 * rounding several means setting one and searching again. Lengths and areas are compared with
 * exact circle formulas.
 */
#include "editing/Fillet.h"

#include "EditingFixture.h"

namespace {

/// Sides held as cubics with their handles at the thirds.
DocElementExPtr cubicPolyline(const CPolyline2d& points)
{
    path outline;
    for (const Point2d& point : points)
        outline.straightCubicTo(point);
    return element(PathGeometry::create(outline));
}

} // namespace

TEST_CASE("filleting every corner of a rectangle leaves a closed outline of the known area")
{
    CPolyline2d clockwise = shapes::rectangle(0, 0, 100, 50);
    // Reversing and turning the outline covers the other direction of travel and slanted sides,
    // without changing the area.
    clockwise.Reverse();
    clockwise.Rotate(31, 0, 0);
    for (const DocElementExPtr& shape : {rectangle(0, 0, 100, 50), polyline(clockwise)}) {
        // Each pass rounds one corner, so the count must fall from 4 to 1; an arc must not add
        // corners where it meets the sides.
        for (std::size_t left = 4; left > 0; --left) {
            const auto candidates = findFilletCandidates({shape}, 12);
            REQUIRE(candidates.size() == left);
            shape->setGeometry(candidates.back().geometry());
        }
        CHECK(findFilletCandidates({shape}, 12).empty());
        CHECK(!shape->geometry()->isOpen());
        // A corner loses a square of 12 by 12 less a quarter circle. Four lose 144 * (4 - pi),
        // about 123.6, which leaves about 4876.4.
        CHECK(area(shape->geometry()) == Approx(5000 - 144 * (4 - pi)).epsilon(5e-5));
    }
}

TEST_CASE("only corners with room between two straight sides can be filleted")
{
    // At a right angle the radius is also the length used up on each side, so 50 just fits the
    // short side and 60 does not. Corners are judged one at a time, so all four qualify at 50.
    const struct {
        const char* name;
        DocElementExPtr shape;
        double radius;
        std::size_t corners;
    } cases[] = {
        {"whole short side", rectangle(0, 0, 100, 50), 50, 4},
        {"too large", rectangle(0, 0, 100, 50), 60, 0},
        {"curves", circle({0, 0}, 50), 1, 0},
        {"open", polyline({{0, 0}, {20, 0}, {20, 20}, {40, 20}}), 5, 2},
        {"collinear", polyline({{0.1, 0.3}, {10.1, 30.3}, {23.3, 69.9}}), 5, 0},
        {"doubling back", polyline({{0, 0}, {20, 0}, {10, 0}}), 5, 0},
    };
    for (const auto& each : cases) {
        CAPTURE(each.name);
        CHECK(findFilletCandidates({each.shape}, each.radius).size() == each.corners);
    }
}

TEST_CASE("a fillet over most of a side neither doubles back nor loses tabs")
{
    const auto shape = cubicPolyline({{0, 0}, {100, 0}, {100, 50}});
    shape->setGeometry(shape->geometry()->withTabs({{0, 0, {20, 0}}}));
    const ElementGeometryPtr rounded = findFilletCandidates({shape}, 45).at(0).geometry();
    // The arc ends at y = 45, but the side's second handle stood near 33.3. Left there, it would
    // pull the remaining piece backwards.
    CHECK(rounded->firstPath().last().control2.y >= 45);
    // What remains is 100 - 45 = 55 of the first side, a quarter circle and 50 - 45 = 5 of the
    // second.
    CHECK(length(rounded) == Approx(55 + 45 * pi / 2 + 5).epsilon(1e-4));
    CHECK(rounded->tabs().size() == 1);
}

TEST_CASE("the arc of a nearly square corner ends on the next side")
{
    const auto shape = polyline({{0, 0}, {100, 0}, {100.1, 100}});
    const path rounded = findFilletCandidates({shape}, 50).at(0).geometry()->firstPath();
    // The second side leans, reaching x = 100.05 at half its height, so an arc taken as an exact
    // quarter turn would end beside it.
    CHECK(flattened(shape->geometry()).Distance(rounded[rounded.size() - 2].end) < 1e-9);
}
