/*
 * Checks how the Tabs command places and removes tabs by clicking, using real clicks and keys in a
 * window and reading the tabs back from the geometry. One fixture works on a single rectangle and
 * covers undo, redo, Escape and the size of the marker; the other sets two parts so close together
 * that a click could mean either. Both select their parts and start the command in the
 * constructor, so a test begins with the command running. Reach and marker size are measured in
 * screen pixels, which is why the zoom is set and verified before anything depends on it.
 */
#include "elements/RectangleGeometry.h"
#include "support/ui/WindowDriver.h"
#include "view/CADView.h"

namespace {

/// The Tabs command at work on a rectangle from (20, 20) to (120, 100).
struct PlacingTabs : WindowDriver {
    PlacingTabs() : rectangle(add(RectangleGeometry::create({70, 60}, 100, 80)))
    {
        select({rectangle});
        run("Tabs");
    }

    // Goes through the element on each call, so a check after a click or an undo sees the geometry
    // of that moment.
    const GeometryTabs& tabs() const { return rectangle->geometry()->tabs(); }

    DocElementExPtr rectangle;
};

} // namespace

TEST_CASE("clicks put tabs on the outline and take them off, and become one undo step")
{
    PlacingTabs ui;
    // The first four points lie 1 mm off one side each and give a tab there, (53, 21) landing on
    // (53, 20). The last is the centre, 40 mm from the nearest side, and gives none.
    for (const QPointF point : {QPointF(53, 21), QPointF(119, 47), QPointF(61, 101), QPointF(19, 57), QPointF(70, 60)})
        ui.click(point);
    ui.screenshot("Tabs");
    REQUIRE(ui.tabs().size() == 4);
    CHECK(ui.tabs()[0].pos.x == doctest::Approx(53));
    CHECK(ui.tabs()[0].pos.y == doctest::Approx(20));

    // Only 1 mm along the outline from the tab at (53, 20), so this removes that tab instead of
    // adding a fifth.
    ui.click({54, 20});
    CHECK(ui.tabs().size() == 3);
    ui.clickOn("Clear all tabs");
    CHECK(ui.tabs().empty());
    // While the command runs, undo takes back its single actions, here the clearing. After Ok they
    // have become one step, so one more undo removes all the tabs.
    ui.press("Ctrl+Z");
    ui.clickOn("Ok");
    CHECK(ui.tabs().size() == 3);

    ui.press("Ctrl+Z");
    CHECK(ui.tabs().empty());
    CHECK_FALSE(ui.doc().canUndo());
}

TEST_CASE("undo stops at the start of placing tabs, redo goes on from there, and Escape leaves no trace")
{
    PlacingTabs ui;
    ui.click({53, 21});
    ui.press("Ctrl+Z");
    // One undo more than there are clicks: it must neither end the command nor reach back before
    // it.
    ui.press("Ctrl+Z");
    CHECK(ui.tabs().empty());
    ui.menu("Edit", "Redo");
    CHECK(ui.tabs().size() == 1);
    CHECK(ui.activeCommand() == "Tabs");

    ui.press("Esc");
    CHECK(ui.activeCommand().isEmpty());
    CHECK(ui.tabs().empty());
    CHECK_FALSE(ui.doc().canUndo());
    CHECK_FALSE(ui.doc().canRedo());
}

namespace {

/// Shows `centre` at about `pixelSize` millimetres a pixel.
void zoomTo(WindowDriver& ui, QPointF centre, double pixelSize)
{
    // Pixels times millimetres a pixel: a viewport of 800 by 600 at 0.5 shows 400 by 300 mm.
    const QSizeF room = QSizeF(ui.view().viewport()->size()) * pixelSize;
    ui.view().fitToRect(QRectF(centre - QPointF(room.width(), room.height()) / 2, room));
    ui.settle();
}

/// Two parts a quarter inch apart, both selected, at a zoom where a click reaches across the gap.
struct NeighbouringParts : WindowDriver {
    static constexpr double Gap = 6.35;
    static constexpr double LeftEdge = 120 + Gap;

    explicit NeighbouringParts(const GeometryTabs& leftTabs = {}, const GeometryTabs& rightTabs = {})
        : left(add(RectangleGeometry::create({70, 60}, 100, 80)->withTabs(leftTabs))),
          right(add(RectangleGeometry::create({LeftEdge + 50, 60}, 100, 80)->withTabs(rightTabs)))
    {
        zoomTo(*this, {123, 60}, 0.5);
        // At 0.5 mm a pixel, 20 pixels are 10 mm, between the gap of 6.35 and its double of 12.7.
        // The view fits the rectangle only approximately, so the result is checked.
        REQUIRE(view().pixelSize() * 20 > Gap);
        REQUIRE(view().pixelSize() * 20 < 2 * Gap);
        select({left, right});
        run("Tabs");
    }

    DocElementExPtr left;
    DocElementExPtr right;
};

/// The width and height, in pixels on screen, of what is drawn in pure red around `scenePoint`.
QSize redExtentAround(CADView& view, QPointF scenePoint)
{
    const QImage picture = view.viewport()->grab().toImage();
    const QPoint centre = view.toViewport(scenePoint).toPoint();
    constexpr int Window = 30;
    QRect red;
    for (int y = centre.y() - Window; y <= centre.y() + Window; ++y) {
        for (int x = centre.x() - Window; x <= centre.x() + Window; ++x) {
            if (!picture.rect().contains(x, y))
                continue;
            const QColor colour = picture.pixelColor(x, y);
            // Soft edge pixels are left out: half red on white is about (255, 127, 127) and fails
            // the green limit. The union is a bounding box, so a hollow circle still gives its
            // full width, and no red at all gives 0 by 0.
            if (colour.red() > 200 && colour.green() < 60 && colour.blue() < 60)
                red |= QRect(x, y, 1, 1);
        }
    }
    return red.size();
}

} // namespace

TEST_CASE("a click puts the tab on the nearest part's outline")
{
    NeighbouringParts ui;
    ui.screenshot("tabs-neighbours");
    ui.click({NeighbouringParts::LeftEdge, 60});
    CHECK(ui.left->geometry()->tabs().empty());
    REQUIRE(ui.right->geometry()->tabs().size() == 1);
    CHECK(ui.right->geometry()->tabs()[0].pos.x == doctest::Approx(NeighbouringParts::LeftEdge));

    // 1 mm from the left part and 5.35 mm from the right one.
    ui.click({121, 40});
    REQUIRE(ui.left->geometry()->tabs().size() == 1);
    CHECK(ui.left->geometry()->tabs()[0].pos.x == doctest::Approx(120));
}

TEST_CASE("a click takes off the nearest part's tabs and leaves its neighbour's")
{
    const GeometryTab leftTab{.index = 0, .pos = {120, 70}};
    const GeometryTab rightTab{.index = 0, .pos = {NeighbouringParts::LeftEdge, 70}};
    NeighbouringParts ui({leftTab}, {rightTab});
    // 1.5 mm from the right tab and 4.85 mm from the left one, so both are within reach and the
    // nearer has to win.
    ui.click({NeighbouringParts::LeftEdge - 1.5, 70});
    CHECK(ui.left->geometry()->tabs().size() == 1);
    CHECK(ui.right->geometry()->tabs().empty());

    // The same spot again: with the right tab gone, the left one is taken off, and no new tab
    // appears on the nearer right outline.
    ui.click({NeighbouringParts::LeftEdge - 1.5, 70});
    CHECK(ui.left->geometry()->tabs().empty());
    CHECK(ui.right->geometry()->tabs().empty());
}

TEST_CASE("a tab's marker is 20 pixels across on screen, at every zoom and while zooming")
{
    PlacingTabs ui;
    const QPointF tab(120, 60);
    // The tab is placed at the first zoom, and the view is only zoomed afterwards.
    for (const double pixelSize : {0.05, 2.0, 0.05}) {
        zoomTo(ui, tab, pixelSize);
        CAPTURE(ui.view().pixelSize());
        REQUIRE(ui.view().pixelSize() == doctest::Approx(pixelSize).epsilon(0.1));
        // Just on the first round, since a second click on the spot would take the tab off again.
        if (ui.tabs().empty())
            ui.click(tab);
        REQUIRE(ui.tabs().size() == 1);
        ui.screenshot(QString("tab-marker-at-%1mm").arg(pixelSize));
        const QSize drawn = redExtentAround(ui.view(), tab);
        // A circle 20 pixels across, drawn with a pen 2 pixels wide.
        CHECK(drawn.width() == doctest::Approx(22).epsilon(0.1));
        // The tolerance works out at a little over 2 pixels, so 20 to 24 pass.
        CHECK(drawn.height() == doctest::Approx(22).epsilon(0.1));
    }
}
