/*
 * Drives a CADView with simulated mouse, keyboard and wheel input and checks what becomes of the
 * document and the view. The fixture shows a real window and turns scene positions into window
 * pixels, so the events take the path a user's would. Results are read back from the selection,
 * the rectangle's bounding box, the undo state and the snap points. The last case needs no window,
 * and tests the order in which a view, its handler and its previews are destroyed.
 */
#include "view/CADView.h"
#include "document/CADDoc.h"
#include "document/DocActions.h"
#include "elements/CircleGeometry.h"
#include "elements/NewElements.h"
#include "elements/RectangleGeometry.h"
#include "view/CADEventHandler.h"
#include "view/TempItem.h"

#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <doctest/doctest.h>

namespace {

/// A view on a 200 mm square with a 10 mm grid, a rectangle from (20, 20) to (80, 60) and a circle at (140, 140).
struct ViewFixture {
    ViewFixture()
    {
        doc.setDocumentSize(200, 200, 0);
        doc.setDisplayMM(true);
        doc.setGridSpacing(10);
        doc.addElements({rectangle, circle});
        view.resize(800, 800);
        view.show();
        view.activateWindow();
        // The view is fitted only once the window is active, because the scale depends on the
        // viewport's final size.
        REQUIRE(QTest::qWaitForWindowActive(&view));
        view.fitToJob();
    }

    // The events go to the window, so the viewport's offset inside the view has to be added.
    // Rounding to whole pixels means that a position is hit only approximately.
    QPoint at(const QPointF& scenePos) { return view.viewport()->mapToParent(view.toViewport(scenePos).toPoint()); }

    void click(const QPointF& pos, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(view.windowHandle(), Qt::LeftButton, modifiers, at(pos));
    }

    void pressAndMove(const QPointF& from, const QPointF& to, Qt::MouseButton button = Qt::LeftButton)
    {
        QCoreApplication::processEvents();
        QTest::mousePress(view.windowHandle(), button, {}, at(from));
        QTest::mouseMove(view.windowHandle(), at(to));
    }

    void drag(const QPointF& from, const QPointF& to)
    {
        pressAndMove(from, to);
        QTest::mouseRelease(view.windowHandle(), Qt::LeftButton, {}, at(to));
    }

    QRectF rectangleBox() const { return rectangle->geometry()->boundingRect(); }

    // The view holds a pointer to the document, so the document is declared first and destroyed
    // after it.
    CADDoc doc;
    CADView view{&doc};
    DocElementExPtr rectangle = makeElement(newUuid(), RectangleGeometry::fromCorners({20, 20}, {80, 60}));
    DocElementExPtr circle = makeElement(newUuid(), CircleGeometry::create({140, 140}, 23));
};

} // namespace

TEST_CASE_FIXTURE(ViewFixture, "a click selects, Shift toggles, and locked layers are out of reach")
{
    click({35, 20});
    CHECK(doc.selectedElements() == ElementList{rectangle});
    click({140, 140}, Qt::ShiftModifier);
    CHECK(doc.selectedCount() == 2);
    click({35, 20}, Qt::ShiftModifier);
    CHECK(doc.selectedElements() == ElementList{circle});
    // A point inside the rectangle but away from its outline misses it, and so clears the
    // selection.
    click({35, 35});
    CHECK(doc.selectedCount() == 0);

    // The copy keeps the uuid of the layer that holds both shapes, so setLayers locks them in
    // place. The drag that follows would otherwise enclose both.
    Layer locked = doc.activeLayer();
    locked.locked = true;
    const Layer other;
    doc.setLayers({locked, other}, other.uuid);
    click({35, 20});
    drag({5, 195}, {195, 5});
    CHECK(doc.selectedCount() == 0);
}

TEST_CASE_FIXTURE(ViewFixture, "a band takes what it encloses, or upward what it touches")
{
    // Both bands cover 5 to 150 by 5 to 140. The rectangle lies inside, while the circle reaches
    // from 117 to 163 and is only touched, so the upward band alone takes it.
    drag({5, 140}, {150, 5});
    CHECK(doc.selectedElements() == ElementList{rectangle});
    drag({5, 5}, {150, 140});
    CHECK(doc.selectedCount() == 2);
    // This band lies wholly inside the rectangle and touches no outline.
    drag({30, 30}, {40, 50});
    CHECK(doc.selectedCount() == 0);
}

TEST_CASE_FIXTURE(ViewFixture, "moving and resizing snap, and are one undo step each")
{
    // The corner at (20, 20) is what snaps: the pointer ends at (41, 99), and the corner goes to
    // the grid point (40, 100).
    drag({20.5, 20.5}, {41, 99});
    CHECK(rectangleBox() == QRectF(40, 100, 60, 40));
    // Takes the corner opposite, at (40 + 60, 100 + 40), and snaps it to (110, 180), which leaves
    // a size of 70 by 80.
    drag({100, 140}, {109, 181});
    CHECK(rectangleBox() == QRectF(40, 100, 70, 80));
    QTest::keyClick(&view, Qt::Key_Up, Qt::ShiftModifier);
    CHECK(rectangleBox() == QRectF(40, 101, 70, 80));

    for (int step = 0; step < 3; ++step)
        doc.undo();
    CHECK(rectangleBox() == QRectF(20, 20, 60, 40));
    // Nothing is left after three undos, so neither drag nor the key press made more than one
    // step.
    CHECK_FALSE(doc.canUndo());
}

TEST_CASE_FIXTURE(ViewFixture, "with Alt a shape moves as far as the pointer, though it is grabbed near a corner")
{
    const QPoint grip = at({24, 20});
    const QPoint travel(100, 0);
    QTest::mousePress(view.windowHandle(), Qt::LeftButton, Qt::AltModifier, grip);
    // mouseMove() takes no modifiers, so the move is sent as a plain mouse event to keep Alt held.
    QTest::mouseEvent(QTest::MouseMove, view.windowHandle(), Qt::NoButton, Qt::AltModifier, grip + travel);
    QTest::mouseRelease(view.windowHandle(), Qt::LeftButton, Qt::AltModifier, grip + travel);
    // The travel is in pixels, and pixelSize() turns it into scene units. A snapped corner would
    // land on the grid instead.
    CHECK(rectangleBox().left() == doctest::Approx(20 + travel.x() * view.pixelSize()));
}

TEST_CASE_FIXTURE(ViewFixture, "a drag that is given up, or not allowed, changes nothing")
{
    SUBCASE("Escape")
    {
        pressAndMove({20, 20}, {40, 100});
        // Makes sure that the drag was under way, or Escape would have nothing to give up. The
        // release after it must not commit the move.
        REQUIRE(rectangleBox().top() == 100);
        QTest::keyClick(&view, Qt::Key_Escape);
        QTest::mouseRelease(view.windowHandle(), Qt::LeftButton, {}, at({40, 100}));
    }
    SUBCASE("select only")
    {
        view.setRestsSelectOnly(true);
        drag({20, 20}, {40, 100});
        // The drag still selects, so the arrow key has a shape it could move.
        REQUIRE(doc.selectedCount() == 1);
        QTest::keyClick(&view, Qt::Key_Left);
    }
    CHECK(rectangleBox() == QRectF(20, 20, 60, 40));
    CHECK_FALSE(doc.canUndo());
}

TEST_CASE_FIXTURE(ViewFixture, "the pointer snaps to the nearest point, and an object beats the grid in a tie")
{
    // The corner and a grid point are both at (20, 20), equally far away, and the corner wins.
    CHECK(view.findSnapPoint({21, 21}, SnapToSelection::Include).kind == SnapKind::Node);
    // The circle's node at (163, 140) is about 1.4 away, the grid point (160, 140) about 2.2. With
    // the selection excluded only the grid point is left.
    CHECK(view.findSnapPoint({162, 141}, SnapToSelection::Include).position == QPointF(163, 140));
    doc.selectAll();
    CHECK(view.findSnapPoint({162, 141}, SnapToSelection::Exclude).position == QPointF(160, 140));
    doc.setGridEnabled(false);
    CHECK_FALSE(view.findSnapPoint({100, 100}, SnapToSelection::Include).isValid());
    view.setCommandSnapPoints({{{101, 101}, SnapKind::Drag}});
    CHECK(view.findSnapPoint({100, 100}, SnapToSelection::Include).kind == SnapKind::Drag);
}

TEST_CASE_FIXTURE(ViewFixture, "zooming keeps the point under the pointer, however far out the design lies")
{
    for (const double offset : {0.0, 5e6}) {
        CAPTURE(offset);
        view.fitToRect({offset, offset, 20, 20});
        const QPointF pointer(200, 300);
        const QPointF before = view.toScene(pointer);
        const double pixelSize = view.pixelSize();
        // An angle of 600 is five notches of a common wheel, enough to more than halve the pixel
        // size.
        QWheelEvent wheel(pointer, {}, {}, {0, 600}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.viewport(), &wheel);
        CHECK(view.pixelSize() < pixelSize / 2);
        // The scene point must stay within two pixels of the pointer, at the origin as well as 5e6
        // away from it.
        CHECK(QLineF(view.toViewport(before), pointer).length() < 2);
        view.panBy({40, -25});
        CHECK(QLineF(view.toViewport(before), pointer + QPointF(40, -25)).length() < 2);
    }
}

TEST_CASE("previews and handlers may go before or after their view")
{
    CADDoc doc;
    auto view = std::make_unique<CADView>(&doc);
    const auto itemCount = view->scene()->items().size();
    const ElementGeometryPtr circle = CircleGeometry::create({0, 0}, 5);
    // Letting go of the returned handle takes the preview out of the scene again.
    view->addTempItem(circle, Qt::blue).reset();
    CHECK(view->scene()->items().size() == itemCount);

    {
        // The handler dies at the end of this block while still set on the view, so the key press
        // below must not reach it.
        CADEventHandlerCallback shortLived;
        shortLived.keyHandler = [](KeyAction, int, Qt::KeyboardModifiers) {
            FAIL("a dead handler was asked");
            return true;
        };
        view->setEventHandler(&shortLived);
    }
    QTest::keyClick(view.get(), Qt::Key_A);

    CADEventHandlerCallback longLived;
    view->setEventHandler(&longLived);
    const auto preview = view->addTempItem(circle, Qt::blue);
    // Now the view goes first. The preview and the handler are destroyed after it, at the end of
    // the test, and must not touch it.
    view.reset();
}
