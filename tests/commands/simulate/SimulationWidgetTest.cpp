/*
 * Plays small jobs into the simulation view and judges it by the colours of grabbed frames, by its
 * camera and by the geometry it prepares. Data travels by signal from a SimulationManager to the
 * widget, which needs time to prepare a picture, so tests wait for that before they read pixels.
 * SimulatedView shows the bare widget with a finished job, while WindowWithView puts it in the
 * program's window. The colour tests tell rapids, cuts and cutter apart.
 */
#include "commands/simulate/SimulationWidget.h"
#include "cam2d/VCarve2D.h"
#include "commands/simulate/StockMaterials.h"
#include "support/model/Reliefs.h"
#include "support/model/SimulatedJobs.h"
#include "support/ui/WindowDriver.h"

#include <QLabel>
#include <QPainterPath>
#include <QTest>

using doctest::Approx;
using namespace simulated;

namespace {

const QColor BackdropColour(241, 241, 241);

bool isRed(const QColor& c)
{
    // The comparison is strict, so black does not count as red. For example, (200, 60, 60) passes
    // because 200 > 180.
    return c.red() > 3 * c.green() && c.red() > 3 * c.blue();
}

bool isGreen(const QColor& c)
{
    return c == QColor(Qt::green);
}

bool isCutter(const QColor& c)
{
    // A weaker red than isRed() accepts, such as (200, 100, 100). Leaving out true red keeps
    // rapids from being counted as cutter.
    return c.red() > 1.5 * c.green() && !isRed(c);
}

int count(const QImage& frame, const std::function<bool(const QColor&)>& test)
{
    int pixels = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x)
            pixels += test(frame.pixelColor(x, y));
    }
    return pixels;
}

// Projects a point in stock coordinates to a pixel of a fresh frame. map() yields -1..1 on each
// axis, so x = 0 lands on column 150 of 300, and y is flipped because image rows run downwards.
// The point must lie within the view, and the colour is that of whatever is drawn in front of it.
QColor colourAt(SimulationWidget& view, const QVector3D& point)
{
    const QImage frame = view.grabFramebuffer();
    const sg::Camera& camera = view.camera();
    const QVector3D p =
        (camera.projectionMatrix(float(frame.width()) / frame.height()) * camera.viewMatrix()).map(point);
    return frame.pixelColor(int((p.x() + 1) / 2 * frame.width()), int((1 - p.y()) / 2 * frame.height()));
}

/// Plays the whole job into the view.
void play(SimulationWidget& view, const SimulatedDocument& doc)
{
    SimulationManager manager(nullptr, doc);
    // The connections must exist before render(), or the view would miss the data. They end with
    // the manager when this function returns, while the view may still be preparing its picture.
    QObject::connect(&manager, &SimulationManager::dataReady, &view, &SimulationWidget::simulationRenderDataReady);
    QObject::connect(&manager, &SimulationManager::cutterLocation, &view, &SimulationWidget::simulationCutterLocation);
    REQUIRE(manager.buildActions(nullptr));
    manager.restart();
    // More steps than a job can have, so that it runs to its end in one call.
    manager.step(std::numeric_limits<int>::max());
    manager.render();
}

void awaitPicture(SimulationWidget& view)
{
    REQUIRE(QTest::qWaitFor([&view] { return !view.isPreparing(); }, 60'000));
}

/// Stock of 100 by 60 by 10 with a hole through it at (20, 30) and a slot along y = 30.
SimulatedDocument holeAndSlot(double top)
{
    return job({{0, 0, top - 10}, {100, 60, top}}, 60'000,
               {{flat(16), {{{20, 30, top - 10}}}}, {flat(10), {{{50, 30, top - 5}, {85, 30, top - 5}}}}});
}

/// On screen, as a user sees it: Qt's own widget gives a hidden one a new QRhi for each grab.
struct SimulatedView {
    explicit SimulatedView(double top = 0.0)
    {
        view.resize(300, 200);
        play(view, holeAndSlot(top));
        awaitPicture(view);
        view.show();
        REQUIRE(QTest::qWaitForWindowExposed(&view));
    }

    SimulationWidget view{nullptr};
};

// Presses at the origin, then moves and releases at `by`, so `by` is the whole distance. As in
// real Qt events, the move names no button of its own but reports the one held down. sendEvent()
// returns after delivery, so callers can check the camera at once.
void drag(QWidget& view, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPointF& by)
{
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, type == QEvent::MouseButtonPress ? QPointF() : by, QPointF(),
                          type == QEvent::MouseMove ? Qt::NoButton : button, button, modifiers);
        QCoreApplication::sendEvent(&view, &event);
    }
}

struct WindowWithView {
    SimulationWidget& view() const { return *ui.find<SimulationWidget>("simulationView"); }

    WindowDriver ui{{.simulationView = &SimulationWidget::createFor}};
};

} // namespace

TEST_CASE("the simulated stock shows its cuts and holes, and is not red wherever Z zero lies")
{
    // With its top at 0 the stock lies below Z zero, with its top at 10 wholly above it. Neither
    // position may count as too high and turn it red.
    for (const float top : {0.0f, 10.0f}) {
        CAPTURE(top);
        SimulatedView scene(top);
        SimulationWidget& view = scene.view;
        // Rapids and cutter are reddish themselves and would spoil the count.
        view.setShowToolpath(false);
        view.setShowCutter(false);
        CHECK(count(view.grabFramebuffer(), isRed) == 0);
        CHECK(view.grabFramebuffer().pixelColor(0, 0) == BackdropColour);
        // Seen from above, the through hole shows the backdrop.
        CHECK(colourAt(view, {20, 30, top - 5}) == BackdropColour);
        const QColor uncut = colourAt(view, {65, 50, top});
        CHECK(uncut.value() < 230);
        // The floor of the slot, 5 below the top, is drawn at about three quarters of the
        // brightness of the uncut surface.
        CHECK(colourAt(view, {65, 30, top - 5}).value() == Approx(0.75 * uncut.value()).epsilon(0.1));
    }
}

TEST_CASE_FIXTURE(SimulatedView, "the switches choose what is drawn, but never nothing")
{
    view.camera().orbit(0, -100);
    // Names what is visible in a fixed order, so a failed check prints what was on screen.
    const auto shown = [this] {
        const QImage frame = view.grabFramebuffer();
        return std::string(count(frame, isGreen) > 0 ? "cuts " : "") + (count(frame, isRed) > 0 ? "rapids " : "") +
               (count(frame, isCutter) > 0 ? "cutter " : "");
    };
    CHECK(shown() == "cuts rapids cutter ");
    view.setShowCutter(false);
    view.setShowToolpath(false);
    CHECK(shown() == "");
    // This switches off the last of the three, so the cuts come back rather than leave an empty
    // view.
    view.setShowSimulation(false);
    CHECK(shown() == "cuts ");
    view.setShowCutter(true);
    view.clearSimulationData();
    CHECK(shown() == "cutter ");
    view.showModelData();
    CHECK(shown() == "");
    CHECK(view.backendLabel().endsWith("(OpenGL)"));
}

TEST_CASE_FIXTURE(SimulatedView, "every material has its picture, and an unknown one is grey")
{
    REQUIRE(view.getMaterials().size() == 9);
    for (int index = 0; index < 9; ++index)
        CHECK(stockMaterialTexture(index)->width > 1);

    int changes = 0;
    QObject::connect(&view, &SimulationWidget::materialChanged, [&changes] { ++changes; });
    view.setMaterial(int(view.getMaterials().indexOf("Brass")));
    // Choosing the present material again must not emit the signal, which keeps the count at 1.
    view.setMaterial(view.material());
    CHECK(changes == 1);
    CHECK(colourAt(view, {50, 55, 0}).saturation() > 100);
    // Valid indexes run from 0 to 8, so 9 is the first unknown one.
    view.setMaterial(9);
    CHECK(colourAt(view, {50, 55, 0}).saturation() == 0);
}

TEST_CASE_FIXTURE(SimulatedView, "the mouse orbits, zooms and pans, and the wheel zooms by whole notches")
{
    view.grabFramebuffer();
    const sg::Camera& camera = view.camera();
    const auto distance = [&camera] { return camera.position().distanceToPoint(camera.target()); };
    const float fitted = distance();
    const QVector3D centre = camera.target();

    drag(view, Qt::LeftButton, Qt::ShiftModifier, {0, -5});
    CHECK(distance() == Approx(fitted * 0.95));
    // A notch is 120 units and each event brings 60. The first half is only stored, so the
    // distance stays at the 0.95 left by the drag; the second completes the notch and gives 0.95
    // squared.
    for (const double notches : {1, 2}) {
        QWheelEvent halfNotch({150, 100}, {}, {}, {0, 60}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view, &halfNotch);
        CHECK(distance() == Approx(fitted * std::pow(0.95, notches)));
    }
    drag(view, Qt::MiddleButton, {}, {30, -30});
    CHECK(camera.forward() == QVector3D(0, 0, -1));
    drag(view, Qt::RightButton, {}, {30, 0});
    // The scene follows the pointer to the right, so the target moves left.
    CHECK(camera.target().x() < centre.x());
    drag(view, Qt::LeftButton, {}, {0, -100});
    CHECK(camera.forward().y() > 0.4);

    view.resetView();
    CHECK(camera.target() == centre);
    CHECK(distance() == Approx(fitted));
}

TEST_CASE("fitting takes in data that is still being prepared, and the view may end in the middle of that")
{
    SimulationWidget view(nullptr);
    view.grabFramebuffer();
    play(view, holeAndSlot(0));
    // Called while the picture is still being prepared, so the fit has to take effect later, when
    // the middle of the stock at x = 50 is known.
    view.fitToWindow();
    CHECK(QTest::qWaitFor([&view] { return std::abs(view.camera().target().x() - 50) < 1; }, 60'000));
    // The view is destroyed at the end of the case with this second picture still under way.
    play(view, holeAndSlot(0));
}

TEST_CASE("a picture builds only the tiles and lines that are new")
{
    // Each call makes a new object, and reuse goes by identity: an equal tile from another call
    // counts as new.
    const auto tile = [] { return std::make_shared<std::vector<tri>>(1, tri{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}); };
    const auto line = [](std::vector<Point> points) { return std::make_shared<const CPolyline>(std::move(points)); };
    // A missing tile and a line of a single point are both allowed; the line gets no geometry.
    SimulationData data{{tile(), nullptr, tile()}, {line({{0, 0, 0}, {1, 1, 1}}), line({{1, 1, 1}})}, {}};
    const SimulationPicture first(data, {});
    // The second corner was (1, 0, 0), so the winding is reversed on the way into the picture.
    CHECK(first.tiles.entries[0].geometry->points[1] == Pointf(0, 1, 0));
    // Lines are raised by 0.1, so a top point at z = 1 ends at 1.1.
    CHECK(first.cutLines.box.max.z == Approx(1.1));
    CHECK_FALSE(first.cutLines.entries[1].geometry);

    data.tiles[2] = tile();
    data.cutLines[1] = line({{1, 1, 1}, {2, 2, 2}});
    const SimulationPicture second(data, first);
    CHECK(second.tiles.built == 1);
    CHECK(second.tiles.entries[0].geometry == first.tiles.entries[0].geometry);
    CHECK(second.cutLines.built == 1);
}

TEST_CASE("the grid has a line for each spacing, up to about a thousand each way")
{
    StockGrid grid;
    // Spacing 10 gives 300 / 10 - 1 = 29 lines one way and 19 the other, plus one further entry.
    CHECK(grid.lines(300, 200, 10).size() == 1 + 29 + 19);
    // 3000 gaps would be too many, so the longer side is held to 1000 gaps of 0.3. The other side
    // then has 200 / 0.3, or 666 lines.
    CHECK(grid.lines(300, 200, 0.1).size() == 1 + 999 + 666);
    CHECK(grid.lines(300, 200, 0).empty());
}

TEST_CASE("without graphics the view says so, and the window goes back to the design")
{
    qputenv("QT6_TEST_RHI", "metal");
    WindowWithView program;
    // Needed only while the window is built. The environment belongs to the whole process, so
    // later cases would inherit it.
    qunsetenv("QT6_TEST_RHI");
    WindowDriver& ui = program.ui;
    ui.perform([&ui] { ui.window().setShowSimulation(true); });
    ui.waitUntil([&ui] { return ui.dialog() != nullptr; });
    const QString message = ui.dismissMessage();
    CHECK(message == program.view().findChild<QLabel*>()->text());
    CHECK_FALSE(ui.window().isSimulationVisible());
}

TEST_CASE_FIXTURE(WindowWithView, "the window shows the relief on its grid, red where it is too high for the stock")
{
    ui.doc().setDocumentSize(120, 80, 0);
    ui.doc().setThickness(15);
    ui.doc().setGridEnabled(true);
    vlArtDoc& relief = *ui.doc().artDoc();
    // The hemisphere rises to 20 on stock 15 thick and must be red at its top. The pill, checked
    // at a height of 10, must not be.
    relief.setComponents({reliefs::hemisphere(relief, {35, 40}, 20), reliefs::pill({70, 15, 0}, {100, 60, 0}, 10, 6)},
                         vlArtDoc::Rebuild::Later);
    relief.rebuildCompositeModel();
    ui.perform([this] { ui.window().setShowDrawing(false); });
    // Polls the pixel itself, since both the composite and the picture have to be ready first.
    ui.waitUntil([this] { return isRed(colourAt(view(), {35, 40, 20})); });
    CHECK_FALSE(isRed(colourAt(view(), {70, 15, 10})));
    CHECK(count(view().grabFramebuffer(), [](const QColor& c) { return c == QColor(192, 192, 192); }) > 1000);

    view().setMaterial(1);
    view().camera().orbit(60, -150);
    ui.screenshot("relief-model");
}

TEST_CASE_FIXTURE(WindowWithView, "the window shows a V-carved sign and a finished relief")
{
    const kr::Bounds stock({0, 0, -12}, {120, 60, 0});
    const auto show = [&](const QString& name, int material, const Toolpath& toolpath) {
        ui.perform([this] { ui.window().setShowSimulation(true); });
        play(view(), job(stock, 300'000, {toolpath}));
        ui.waitUntil([this] { return !view().isPreparing(); });
        view().setMaterial(material);
        // Reset comes before orbit and zoom, so each picture starts from the fitted view and not
        // from the last one's camera.
        view().resetView();
        view().camera().orbit(40, -130);
        view().camera().zoomAt(-240, view().width() / 2.0f, view().height() / 2.0f);
        view().setShowToolpath(false);
        ui.screenshot(name);
    };

    QPainterPath letters;
    QFont font("DejaVu Serif");
    font.setPixelSize(400);
    letters.addText(0, 0, font, "Oak");
    cam::VCarve2D carving;
    carving.maxDepth = 8;
    // Scales the 400 pixel font to 50 mm and turns it over, because text has y running down; the
    // baseline starts at (10, 12).
    for (const QPolygonF& outline : letters.toSubpathPolygons(QTransform(0.125, 0, 0, -0.125, 10, 12))) {
        CPolyline2d& contour = carving.contours.emplace_back();
        for (const QPointF& p : outline)
            contour.AddPoint({p.x(), p.y()});
    }
    REQUIRE(carving.Calculate());
    // The carved depths come out positive, while this stock lies from -12 to 0, so they are
    // negated.
    for (CPolyline& path : carving.paths) {
        for (Point& p : path)
            p.z = -p.z;
    }
    show("v-carved-sign", 4, {vee(12.7, 45), carving.paths});
    view().grabFramebuffer();
    CHECK(view().lastFrameStats().drawsOf(sg::DrawKind::Surface) > 0);

    // Heights swing between -2 and -6. The centre (45, 30) is a crest; 7.85 away the cosine's
    // argument is 7.85 / 2.5 = 3.14, which gives the first trough.
    const auto ripples = [](double x, double y) { return 2 * std::cos(std::hypot(x - 45, y - 30) / 2.5) - 4; };
    show("finished-relief", 3, {ball(3), {raster({{8, 8, 0}, {112, 52, 0}}, 200, 150, ripples)}});
    CHECK(colourAt(view(), {45, 30, -2}).value() > colourAt(view(), {52.85f, 30, -6}).value());
}
