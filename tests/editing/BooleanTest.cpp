/*
 * Tests boolean operations from operands to document: booleanUnits gathers elements into operands,
 * booleanResults computes the outlines, and createBooleanAction puts them into the document as one
 * undo step. The checks rest on areas, boxes and counts that can be worked out by hand from simple
 * shapes.
 */
#include "editing/Boolean.h"

#include "EditingFixture.h"
#include "elements/LineGeometry.h"

using enum BooleanOperation;

TEST_CASE("booleans of two squares have the areas of their sets")
{
    const BooleanUnits units = booleanUnits({rectangle(0, 0, 20, 20), rectangle(10, 10, 20, 20)});
    // Each square covers 400 and they share 100, so joining gives 400 + 400 - 100 = 700 and
    // subtracting leaves 300. The boxes show which square remains: the first for SubtractFirst,
    // the last for SubtractLast.
    const struct {
        BooleanOperation operation;
        double area;
        QRectF box;
    } cases[] = {
        {Union, 700, {0, 0, 30, 30}},       {Weld, 700, {0, 0, 30, 30}},          {SmartWeld, 700, {0, 0, 30, 30}},
        {Intersect, 100, {10, 10, 10, 10}}, {SubtractFirst, 300, {0, 0, 20, 20}}, {SubtractLast, 300, {10, 10, 20, 20}},
    };
    for (const auto& expected : cases) {
        CAPTURE(expected.operation);
        const auto results = booleanResults(expected.operation, units);
        REQUIRE(results.size() == 1);
        CHECK(!results[0]->isOpen());
        CHECK(area(results[0]) == Approx(expected.area));
        CHECK(results[0]->boundingRect() == expected.box);
    }
}

TEST_CASE("a group is one operand, whose hole union keeps and weld fills")
{
    const ElementList ring{circle({0, 0}, 20), circle({0, 0}, 10)};
    assignNewGroup(ring);
    const auto line = element(LineGeometry::create({0, 0}, {1, 1}));
    const BooleanUnits units = booleanUnits(ring + ElementList{polyline({{0, 0}, {5, 5}}), rectangle(15, -5, 20, 10)});
    // The two circles count as one operand and the rectangle as the other; the open polyline gives
    // none.
    REQUIRE(units.size() == 2);
    // The rectangle starts at x = 15, outside the hole of radius 10, so union returns the outer
    // outline and the untouched hole.
    CHECK(booleanResults(Union, units).size() == 2);
    CHECK(booleanResults(Weld, units).size() == 1);
    CHECK(hasClosedOutline(ring));
    CHECK(!hasClosedOutline({line}));
}

TEST_CASE("smart weld leaves nested and separate outlines their curves")
{
    const auto results = booleanResults(
        SmartWeld, booleanUnits({circle({0, 0}, 10), circle({15, 0}, 10), circle({-3, 0}, 2), circle({50, 0}, 5)}));
    REQUIRE(results.size() == 3);
    // The nested and the separate circle come first and keep their six-part paths.
    CHECK(results[0]->firstPath().size() == 6);
    CHECK(results[1]->firstPath().size() == 6);
    // The overlapping circles merge into one outline from x = -10 to 25, which is 35 wide.
    CHECK(results[2]->width() == Approx(35).epsilon(0.001));
}

TEST_CASE_FIXTURE(EditingFixture, "a boolean takes over the tabs that lie on it, and undoes to the selection")
{
    const ElementList inputs = select({rectangle(0, 0, 30, 10), rectangle(10, -5, 10, 20)});
    inputs[0]->setGeometry(inputs[0]->geometry()->withTabs({{0, 0, {5, 0}}, {0, 0, {15, 0}}}));

    const auto results = booleanResults(SubtractFirst, booleanUnits(inputs));
    doc.pushUndo(createBooleanAction(&doc, inputs, results, {.groupOutput = true}));
    REQUIRE(doc.elements().size() == 2);
    CHECK(sameTopGroup(doc.elements()[0], doc.elements()[1]));
    // The cut removes x from 10 to 20. The tab at 5 lies on the left piece and survives, while the
    // one at 15 goes with the removed part.
    CHECK(shape(0)->tabs().size() + shape(1)->tabs().size() == 1);

    doc.undo();
    CHECK(doc.elements() == inputs);
    CHECK(doc.selectedElements() == inputs);
    doc.pushUndo(createBooleanAction(&doc, inputs, results, {.keepOriginal = true}));
    // The two originals, restored by the undo, stay beside the two results.
    CHECK(doc.elements().size() == 4);
}
