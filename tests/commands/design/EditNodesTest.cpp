/*
 * Tests the node editor by selecting vectors, running EditNode and then dragging, clicking or
 * pressing keys in the view. Results are read back from the outlines of the edited elements. Edits
 * are undone one at a time while the editor stays open, unlike the text commands, which record a
 * whole session as one step. The later tests cover the cutter access areas, first as a plain
 * calculation and then as an overlay that is computed in the background and has to be waited for.
 */
#include "cad2d/BackgroundPool.h"
#include "cad2d/QtPoints.h"
#include "editing/CutterAccess.h"
#include "elements/CircleGeometry.h"
#include "elements/Fonts.h"
#include "elements/PathGeometry.h"
#include "elements/TextGeometry.h"
#include "support/ui/WindowDriver.h"
#include "view/CADView.h"
#include "view/TempItem.h"

#include <QApplication>
#include <QThreadPool>

#include <numbers>

namespace {

constexpr auto Freely = Qt::AltModifier;

// The corners run anticlockwise, so the signed area is positive, and repeating the first point
// closes the path.
ElementGeometryPtr square(double left, double bottom, double side)
{
    const double right = left + side;
    const double top = bottom + side;
    return PathGeometry::fromPoints({{left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}});
}

// Adds the geometries, selects them and opens the editor on them. The returned elements are in the
// order of the geometries, and adding them leaves no undo step, so a test can expect canUndo to be
// false once its own edits are undone.
ElementList startEditing(WindowDriver& ui, const std::vector<ElementGeometryPtr>& geometries)
{
    ElementList elements;
    for (const ElementGeometryPtr& geometry : geometries)
        elements.append(ui.add(geometry));
    ui.select(elements);
    ui.run("EditNode");
    return elements;
}

path outlineOf(const DocElementExPtr& element)
{
    return element->geometry()->firstPath();
}

// The sign tells the direction: a square of side 100 gives 10000 anticlockwise and -10000 after it
// is reversed.
double areaOf(const DocElementExPtr& element)
{
    return outlineOf(element).toPolyline(0.001).SignedArea();
}

bool hasNodeAt(const DocElementExPtr& element, double x, double y)
{
    return std::ranges::any_of(outlineOf(element), [&](const path::node& node) {
        // A closing node is skipped, as it marks the end of the outline and is no point that a
        // user could drag.
        return !node.isClose() && node.end.Distance({x, y}) < 1e-6;
    });
}

/// The box of the shaded areas; empty when there are none.
QRectF overlayBox(const WindowDriver& ui)
{
    for (QGraphicsItem* item : ui.view().scene()->items()) {
        if (const auto* overlay = dynamic_cast<TempItem*>(item))
            return overlay->outline().boundingRect();
    }
    return {};
}

} // namespace

TEST_CASE("the node editor needs a selection, and offers to convert text")
{
    WindowDriver ui;
    ui.run("EditNode");
    CHECK(ui.dismissMessage() == "The selected vectors are not valid for node editing.");

    registerEmbeddedFonts();
    startEditing(ui, {TextGeometry::fromText({}, 50, 1, "O", QFont("Roboto"))});
    ui.answer("Yes");
    // The letter O converts into an outer and an inner outline, and both become the selection to
    // edit.
    CHECK(ui.doc().selectedCount() == 2);
    ui.press("Return");
    CHECK(ui.activeCommand().isEmpty());
}

TEST_CASE("a dragged node takes the coincident nodes of other vectors along, as one undo step")
{
    WindowDriver ui;
    const ElementList edited = startEditing(ui, {square(50, 50, 100), PathGeometry::fromPoints({{10, 10}, {50, 50}})});
    const ElementGeometryPtr before = edited[0]->geometry();

    ui.drag({50, 50}, {30, 60}, Freely);
    CHECK(outlineOf(edited[0]).isClosed());
    // A closed outline has its first and last node at the same place. Both must follow the drag,
    // or the shape would come open at that corner.
    CHECK(toQPointF(outlineOf(edited[0]).startPoint()) == QPointF(30, 60));
    CHECK(toQPointF(outlineOf(edited[0]).endPoint()) == QPointF(30, 60));
    CHECK(hasNodeAt(edited[1], 30, 60));

    ui.press("Ctrl+Z");
    // Undo inside the editor takes back the drag alone and leaves the command running.
    CHECK(ui.activeCommand() == "EditNode");
    CHECK(edited[0]->geometry() == before);
    CHECK(hasNodeAt(edited[1], 50, 50));
    CHECK_FALSE(ui.doc().canUndo());
}

TEST_CASE("Escape in the middle of a node or handle drag puts the vector back")
{
    WindowDriver ui;
    const DocElementExPtr circle = startEditing(ui, {CircleGeometry::create({100, 100}, 80)}).first();
    const ElementGeometryPtr before = circle->geometry();
    ui.click({100, 180});

    QPointF grip(100, 180);
    SUBCASE("a node") {}
    SUBCASE("a handle")
    {
        // The top node ends the first span, so the second control of that span is the handle on
        // its incoming side.
        grip = toQPointF(outlineOf(circle)[1].control2);
    }
    ui.mouseDown(grip, Freely);
    ui.moveTo({20, 190}, Freely);
    CHECK(circle->geometry() != before);
    // D deletes nodes at other times. Pressed during a drag it must not keep Escape from restoring
    // the circle.
    ui.press("D");
    ui.press("Esc");
    ui.mouseUp({20, 190});

    CHECK(ui.activeCommand().isEmpty());
    CHECK(circle->geometry() == before);
    CHECK_FALSE(ui.doc().canUndo());
}

TEST_CASE("the handles of a smooth node mirror each other, and those of a cusp do not")
{
    WindowDriver ui;
    const DocElementExPtr circle = startEditing(ui, {CircleGeometry::create({100, 100}, 80)}).first();
    ui.click({100, 180});
    ui.drag(toQPointF(outlineOf(circle)[1].control2), {60, 160}, Freely);
    // The node at (100, 180) is the midpoint of its two handles: the mirror image of (60, 160) is
    // (140, 200).
    CHECK(toQPointF(outlineOf(circle)[2].control1) == QPointF(140, 200));

    ui.setChecked("showDirection", true);
    ui.clickOn("showShortcuts");
    ui.screenshot("edit-nodes");

    // U turns the node into a cusp, after which the outgoing handle must stay put while the
    // incoming one is dragged.
    ui.press("U");
    const path cusp = outlineOf(circle);
    ui.drag(toQPointF(cusp[1].control2), {60, 120}, Freely);
    CHECK(toQPointF(outlineOf(circle)[1].control2) == QPointF(60, 120));
    CHECK(toQPointF(outlineOf(circle)[2].control1) == toQPointF(cusp[2].control1));

    ui.press("V");
    CHECK(outlineOf(circle).smoothness(1, 0.001) == path::Smooth::Sharp);
    ui.press("S");
    CHECK(outlineOf(circle).smoothness(1, 0.001) == path::Smooth::Aligned);
}

TEST_CASE("boxed nodes are nudged and deleted together, and a vector without nodes goes")
{
    WindowDriver ui;
    ui.doc().setGridSpacing(5);
    const ElementList edited = startEditing(ui, {square(20, 20, 100), square(150, 20, 30)});

    // The box spans x from 90 to 200 and y from 0 to 60. It catches one corner of the large
    // square, (120, 20), and all four of the small one.
    ui.drag({90, 60}, {200, 0}, Freely);
    ui.press("Up");
    // One press of the arrow key moves by the grid spacing of 5, and the corners outside the box
    // stay where they were.
    CHECK(hasNodeAt(edited[0], 120, 25));
    CHECK(hasNodeAt(edited[0], 20, 20));
    CHECK(edited[1]->geometry()->boundingRect() == QRectF(150, 25, 30, 30));

    ui.press("D");
    CHECK(ui.doc().elements() == ElementList{edited[0]});
    // The small square loses all its nodes and is removed. The large one loses a corner and
    // becomes a triangle of half its area.
    CHECK(areaOf(edited[0]) == doctest::Approx(5000));
    ui.press("Ctrl+Z");
    CHECK(ui.doc().elements().size() == 2);
    // Undoing the deletion does not undo the nudge before it, so the corner is still at 25.
    CHECK(hasNodeAt(edited[0], 120, 25));
}

TEST_CASE("an inserted node keeps the shape, and its lines stay straight when it is moved")
{
    WindowDriver ui;
    const DocElementExPtr element = startEditing(ui, {square(20, 20, 100)}).first();
    SUBCASE("by key")
    {
        ui.moveTo({70, 20}, Freely);
        ui.press("I");
    }
    SUBCASE("by menu")
    {
        // The right click below carries no Alt, so snapping is switched off in the view to keep
        // the point exact.
        ui.view().setSnappingEnabled(false);
        ui.rightClick({70, 20});
        ui.pick("Insert Node");
    }
    CHECK(hasNodeAt(element, 70, 20));
    CHECK(areaOf(element) == doctest::Approx(10000));

    ui.drag({70, 20}, {70, 60}, Freely);
    // Three sides of 100 are untouched. The fourth is now two straight lines, each 50 across and
    // 40 up.
    CHECK(outlineOf(element).toPolyline(0.001).Length() == doctest::Approx(300 + 2 * std::hypot(50, 40)));
}

TEST_CASE("reversing a vector leaves its tabs where they are")
{
    WindowDriver ui;
    const DocElementExPtr element = startEditing(ui, {square(20, 20, 100)->withTabs({{.pos = {50, 20}}})}).first();
    ui.moveTo({120, 70}, Freely);
    ui.press("R");
    CHECK(areaOf(element) == doctest::Approx(-10000));
    REQUIRE(element->geometry()->tabs().size() == 1);
    CHECK(toQPointF(element->geometry()->tabs()[0].pos) == QPointF(50, 20));
}

TEST_CASE("cutting opens a closed vector and parts an open one, and a click picks what to edit")
{
    WindowDriver ui;
    const DocElementExPtr element = startEditing(ui, {square(20, 20, 100)}).first();
    ui.rightClick({70, 70});
    // The middle of the square is not on the outline, so no menu opens there.
    CHECK(QApplication::activePopupWidget() == nullptr);

    ui.rightClick({120, 120});
    ui.pick("Cut Vector");
    // The first cut opens the square at its corner, and the path now begins there. The vector
    // remains a single element until the next cut.
    CHECK(toQPointF(outlineOf(element).startPoint()) == QPointF(120, 120));
    ui.moveTo({70, 20}, Freely);
    ui.press("C");
    CHECK(ui.doc().elements().size() == 2);

    ui.click({70, 70});
    // A click on empty space drops the vectors from editing but keeps the command active, so the
    // box below can pick them up again.
    CHECK(ui.doc().selectedCount() == 0);
    ui.drag({0, 0}, {150, 150}, Freely);
    CHECK(ui.doc().selectedCount() == 2);
    CHECK(ui.activeCommand() == "EditNode");
}

TEST_CASE("a round cutter misses the corners of a square, none of a circle, and all of what is too narrow")
{
    const auto missedArea = [](const std::vector<ElementGeometryPtr>& shapes, double diameter) {
        std::vector<CPolyline2d> outlines;
        for (const ElementGeometryPtr& shape : shapes)
            shape->appendPolylines(outlines);
        // Signed areas let the outline of a hole count against the one around it, which the ring
        // in the last check needs.
        double area = 0.0;
        for (const CPolyline2d& missed : unreachableAreas(outlines, diameter))
            area += missed.SignedArea();
        return area;
    };
    // A cutter of radius 10 leaves in each corner a square of 10 by 10 less a quarter disc. Four
    // of them make 100 * (4 - pi), about 86.
    CHECK(missedArea({square(0, 0, 50)}, 20) == doctest::Approx(100 * (4 - std::numbers::pi)).epsilon(0.03));
    CHECK(missedArea({CircleGeometry::create({0, 0}, 20)}, 6) == 0.0);
    // The gap between the squares is 2 wide and a cutter of 10 cannot enter it, so the whole ring
    // of 2500 - 2116 = 384 is missed.
    CHECK(missedArea({square(0, 0, 50), square(2, 2, 46)}, 10) == doctest::Approx(50 * 50 - 46 * 46).epsilon(0.01));
}

TEST_CASE("the cutter access overlay follows the outline, and its options outlast the editor")
{
    WindowDriver ui;
    ui.doc().setDisplayMM(true);
    startEditing(ui, {square(20, 20, 120)});
    ui.setChecked("showCutterAccess", true);
    ui.fill("cutterDiameter", "300");
    ui.fill("cutterDiameter", "wide");
    // A diameter of 300 is brought down to the limit of 100, and a word that is no number leaves
    // that value in place.
    CHECK(ui.text("cutterDiameter") == "100.000");

    ui.drag({140, 140}, {190, 190}, Freely);
    // The corner moved from 140 to 190, so a right edge beyond 185 can only come from areas
    // computed for the new outline.
    ui.waitUntil([&] { return overlayBox(ui).right() > 185; });
    ui.screenshot("cutter-access");

    ui.clickOn("Done");
    CHECK(overlayBox(ui).isEmpty());
    ui.run("EditNode");
    ui.waitUntil([&] { return !overlayBox(ui).isEmpty(); });

    ui.fill("cutterDiameter", "50");
    ui.setChecked("showCutterAccess", false);
    // A calculation for the new diameter may be under way when the option is switched off. Waiting
    // for the pool and then letting events settle gives a late result its chance to appear, which
    // it must not.
    backgroundPool()->waitForDone();
    ui.settle();
    CHECK(overlayBox(ui).isEmpty());
}

TEST_CASE("J joins the edited vectors, and the editor goes on with the result")
{
    WindowDriver ui;
    startEditing(ui,
                 {PathGeometry::fromPoints({{20, 20}, {120, 20}}), PathGeometry::fromPoints({{120, 20}, {120, 90}})});
    ui.press("J");
    ui.answer("No");
    REQUIRE(ui.doc().elements().size() == 1);

    // Both lines met at this point. Dragging it right after the join shows that the editor now
    // works on the joined vector.
    ui.drag({120, 20}, {150, 10}, Freely);
    CHECK(hasNodeAt(ui.doc().elements().first(), 150, 10));
    CHECK(ui.activeCommand() == "EditNode");
}
