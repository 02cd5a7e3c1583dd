/*
 * Checks trimming, where a click removes the stretch between neighbouring trim points, and
 * cutting, where a click only divides a vector. Trim points are found first and passed to trimAt
 * along with the elements and a click tolerance. Its result feeds createTrimAction, while
 * cutElementAtPoint returns its action directly, or null when there is nothing to cut.
 */
#include "editing/Trim.h"

#include "EditingFixture.h"
#include "editing/Cut.h"
#include "elements/LineGeometry.h"

namespace {

/// What a click leaves of the vector under it.
std::vector<ElementGeometryPtr> trimmed(const ElementList& elements, const Point2d& click)
{
    // A click that trims nothing gives no result, which becomes an empty list here.
    return trimAt(elements, findTrimPoints(elements), click, 1.0).value_or(TrimResult()).pieces;
}

} // namespace

TEST_CASE("vectors that cross or touch give trim points, and those joined end to end do not")
{
    const auto base = polyline({{0, 0}, {10, 0}});
    CHECK(findTrimPoints({base, polyline({{4, -5}, {4, 5}})}) == std::vector<Point2d>{{4, 0}});
    // A near miss of 0.005 counts as touching, and the trim point is the end of the upper line,
    // not its foot on the base.
    CHECK(findTrimPoints({base, polyline({{4, 0.005}, {4, 5}})}) == std::vector<Point2d>{{4, 0.005}});
    CHECK(findTrimPoints({base, polyline({{10, 0}, {10, 5}})}).empty());
    // The base ends in the middle of a side, not at an end of the other vector, so this does
    // count.
    CHECK(findTrimPoints({base, rectangle(10, -5, 10, 10)}) == std::vector<Point2d>{{10, 0}});
}

TEST_CASE("a click removes the stretch between the trim points around it")
{
    const ElementList crossed{rectangle(0, 0, 40, 20), polyline({{10, -5}, {10, 28}})};
    // The line meets the circle where that starts and ends.
    const ElementList halved{circle({0, 0}, 10), polyline({{-15, 0}, {15, 1e-6}})};
    // The rectangle's outline is 120 long and crossed at (10, 0) and (10, 20): a click on the left
    // removes 10 + 20 + 10 and leaves 80, one on the right leaves 40. The line is 33 long and
    // loses 5 below or 8 above.
    const struct {
        ElementList elements;
        Point2d click;
        double length;
    } cases[] = {{crossed, {0, 10}, 80},  {crossed, {40, 10}, 40},    {crossed, {10, -3}, 28},
                 {crossed, {10, 25}, 25}, {halved, {0, 10}, 10 * pi}, {halved, {0, -10}, 10 * pi}};
    for (const auto& each : cases) {
        CAPTURE(each.click.y);
        const auto pieces = trimmed(each.elements, each.click);
        REQUIRE(pieces.size() == 1);
        CHECK(pieces[0]->isOpen());
        CHECK(length(pieces[0]) == Approx(each.length).epsilon(0.001));
        CHECK(flattened(pieces[0]).Distance(each.click) > 2);
    }
    // This click is farther than 1.0 from both vectors.
    CHECK(trimmed(crossed, {25, 10}).empty());
    // A single crossing bounds no stretch on a closed outline.
    CHECK(trimmed({rectangle(0, 0, 40, 20), polyline({{10, -5}, {10, 5}})}, {40, 10}).empty());
}

TEST_CASE("a crossing close beside a vector does not trim it")
{
    // The point 0.03 off the line is ignored, so the stretch removed runs from the start to x =
    // 20.
    const auto pieces = trimAt({polyline({{0, 0}, {30, 0}})}, {{10, 0.03}, {20, 0}}, {5, 0}, 1.0).value().pieces;
    REQUIRE(pieces.size() == 1);
    CHECK(pieces[0]->firstPath().startPoint() == Point2d(20, 0));
}

TEST_CASE_FIXTURE(EditingFixture, "trimming the middle of an open vector splits it in one undo step")
{
    const ElementList inputs = select({polyline({{10, -5}, {10, 28}}), rectangle(0, 0, 40, 20)});
    doc.pushUndo(createTrimAction(&doc, trimAt(inputs, findTrimPoints(inputs), {10, 10}, 1.0).value()));
    REQUIRE(doc.selectedCount() == 3);
    CHECK(length(shape(0)) == Approx(5));
    // The first piece keeps its index, and the second follows the rectangle: 5 + 20 + 8 = 33.
    CHECK(length(shape(2)) == Approx(8));
    doc.undo();
    CHECK(doc.elements() == inputs);
    CHECK(length(shape(0)) == Approx(33));
}

TEST_CASE_FIXTURE(EditingFixture, "a cut opens a closed vector and splits an open one")
{
    const DocElementExPtr cut = select({rectangle(0, 0, 40, 20)}).first();
    CHECK(!cutElementAtPoint(cut, {20, 10}, 1.0));
    doc.pushUndo(cutElementAtPoint(cut, {20, 0.5}, 1.0));
    // Once opened, the outline starts and ends at the point of the cut, at its full length.
    CHECK(shape(0)->endPoints() == QPolygonF({{20, 0}, {20, 0}}));
    CHECK(length(shape(0)) == Approx(120));

    const qsizetype nodes = shape(0)->firstPath().size();
    doc.pushUndo(cutElementAtPoint(cut, {39.5, 20}, 1.0));
    // The click is 0.5 from the corner, and the cut lands on that node instead of adding one. Both
    // pieces need the node, hence one more in total.
    CHECK(shape(0)->firstPath().endPoint() == Point2d(40, 20));
    CHECK(shape(0)->firstPath().size() + shape(1)->firstPath().size() == nodes + 1);

    for (const QPointF& end : shape(0)->endPoints())
        CHECK(!cutElementAtPoint(cut, end, 1.0));
    CHECK(!cutElementAtPoint(element(LineGeometry::create({0, 0}, {10, 0})), {5, 0}, 1.0));
}
