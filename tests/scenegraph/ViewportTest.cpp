/*
 * Draws small scenes in a real viewport and checks the pixels of the grabbed frame, or the
 * counters that the viewport keeps of its buffer builds and uploads. Most tests run in a `Stage`,
 * whose `draw` installs a scene as the render hook, grabs one frame and returns that frame's
 * statistics; `at` then reads the frame in world units. The small builders below supply shapes and
 * textures whose place and colour are easy to predict. The test of the hooks sends Qt events to
 * the view instead of drawing.
 */
#include "scenegraph/Viewport.h"
#include "support/model/QtPrinting.h"

#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <doctest/doctest.h>

using namespace sg;

namespace {

constexpr Colour Red{1, 0, 0, 1};
constexpr Colour Blue{0, 0, 1, 1};
constexpr Colour Black{0, 0, 0, 1};

/// Looks straight down on 100 by 100 units, one to a pixel, in front of black. The view is on screen, as a user sees
/// it: Qt's own widget gives a hidden one a new QRhi for each grab, and only the first of those grabs shows anything.
struct Stage {
    Stage()
    {
        view.resize(100, 100);
        view.show();
        REQUIRE(QTest::qWaitForWindowExposed(&view));
        view.camera().setViewportSize(100, 100);
        view.camera().setViewDirection({0, 0, 1});
        // A fit adds a margin of 1.02, which cancels the division here, so the 100 pixels span x
        // from 0 to 100. The box is just two units high, so its width decides the scale.
        view.camera().fitToBox({50 - 50 / 1.02f, 49, -10}, {50 + 50 / 1.02f, 51, 10});
    }

    const FrameStats& draw(const Viewport::RenderHook& scene)
    {
        // The hook stays installed after the grab, and a later frame runs it again until the next
        // `draw` replaces it. Black is set before the scene runs, so that a scene can still choose
        // its own background.
        view.setRenderHook([scene](RenderContext& context) {
            context.setBackgroundGradient({Black, Black, Black, Black});
            scene(context);
        });
        frame = view.grabFramebuffer();
        REQUIRE_FALSE(frame.isNull());
        return view.lastFrameStats();
    }

    // Image rows count downwards and world y upwards, so y = 0 reads row 99. This holds while the
    // view is 100 pixels high; tests that resize it look at the counters instead.
    QColor at(int x, int y) const { return frame.pixelColor(x, 99 - y); }

    Viewport view;
    QImage frame;
};

/// Counter-clockwise from above for a positive size.
GeometryPtr wedge(float x, float y, float z, float size = 20)
{
    // A negative size mirrors the triangle in x, which reverses its winding, so that it turns its
    // back to the camera.
    return makeGeometry({{x, y, z}, {x + size, y, z}, {x, y + 20, z}});
}

GeometryPtr across(float y)
{
    // One line of two segments that meet at x = 50.
    return makeGeometry({{0, y, 0}, {50, y, 0}, {100, y, 0}});
}

TexturePtr twoRows(QRgb first, QRgb second)
{
    // A row is one pixel of four bytes, so QImage pads nothing and the two rows lie next to each
    // other in memory. The format fixes the byte order as red, green, blue, alpha, whatever the
    // machine's own order.
    QImage image(1, 2, QImage::Format_RGBA8888);
    image.setPixel(0, 0, first);
    image.setPixel(0, 1, second);
    return makeTexture(reinterpret_cast<const char*>(image.constBits()), 1, 2);
}

} // namespace

TEST_CASE_FIXTURE(Stage, "the background has its corners where they belong")
{
    draw([](RenderContext& context) { context.setBackgroundGradient({Red, Black, Black, Blue}); });
    CHECK(at(0, 0).red() > 250);
    CHECK(at(0, 99).blue() > 250);
    // Pixel (99, 50) lies between the two right corners, which are the second and third colours.
    // The first is at the bottom left and the last at the top left.
    CHECK(at(99, 50).value() < 5);
}

TEST_CASE_FIXTURE(Stage, "triangles are lit from their front and hide what is behind them")
{
    const auto scene = [](RenderContext& context) {
        context.addTriangles(wedge(10, 10, 1), Red);
        context.addTriangles(wedge(90, 10, 1, -20), Red);
        // The line runs at z = 0 under both wedges, through the centres of pixel row 15. It is
        // hidden where a wedge is drawn and shows where one is left out because it faces away.
        context.addLines(across(15.5), Blue);
    };
    draw([&](RenderContext& context) {
        context.setLightDirection({0, 0, 0});
        scene(context);
    });
    // Without a light direction, red comes out at 0.8 of its strength: 0.8 * 255 = 204.
    CHECK(at(15, 15) == QColor(204, 0, 0));
    CHECK(at(85, 15) == QColor(Qt::blue));
    // This frame sets no direction. If the zero from the frame before were kept, the wedge would
    // be 204 again.
    draw(scene);
    CHECK(at(15, 15).red() < 150);
}

TEST_CASE_FIXTURE(Stage, "a surface darkens with depth, is red above its top, and shows its back only on request")
{
    const TexturePtr green = twoRows(qRgb(0, 200, 0), qRgb(0, 200, 0));
    draw([&](RenderContext& context) {
        // The top of 0.001 is just above this wedge at z = 0, so it does not count as too high.
        // The third wedge has its top at -1, below itself, and turns red.
        context.addSurface(wedge(0, 0, 0), green, 0.001f, false);
        context.addSurface(wedge(30, 0, -5), green, 0.001f, false);
        context.addSurface(wedge(60, 0, 0), green, -1.0f, false);
        context.addSurface(wedge(20, 50, 0, -20), green, 0.001f, false);
        context.addSurface(wedge(50, 50, 0, -20), green, 0.001f, true);
    });
    CHECK(std::abs(at(5, 5).green() - 202) <= 2);
    // Five units down, the surface is about half as bright as at z = 0: 102 against 202.
    CHECK(std::abs(at(35, 5).green() - 102) <= 2);
    CHECK(at(65, 5).red() > 170);
    CHECK(at(15, 55) == QColor(Qt::black));
    CHECK(at(45, 55) == at(5, 5));
}

TEST_CASE_FIXTURE(Stage, "each height map and each quad is drawn in its own place")
{
    const float raised[] = {1, 1, 1, 1};
    const float empty[] = {0, 0, 0, 0};
    const TexturePtr picture = twoRows(qRgb(255, 0, 0), qRgb(0, 0, 255));
    draw([&](RenderContext& context) {
        context.addHeightMap(makeGeometry({}), {2, 2, 20, raised, {0, 0, 0}, Red});
        context.addHeightMap(makeGeometry({}), {2, 2, 20, raised, {30, 0, 0}, Blue});
        // Heights of zero draw nothing, so this place keeps the background.
        context.addHeightMap(makeGeometry({}), {2, 2, 20, empty, {60, 0, 0}, Blue});
        // A quad is placed by its centre: this one spans y from 50 to 90, with the picture's first
        // row on top.
        context.addTexturedQuad(picture, {{20, 70, 0}, 20, 40, 1.0f});
        context.addTexturedQuad(picture, {{70, 70, 0}, 20, 40, 0.2f});
    });
    CHECK(at(10, 10).red() > 30);
    CHECK(at(40, 10).blue() > 30);
    CHECK(at(70, 10) == QColor(Qt::black));
    CHECK(at(20, 87) == QColor(Qt::red));
    CHECK(at(20, 53) == QColor(Qt::blue));
    // An opacity of 0.2 over black leaves 0.2 * 255 = 51 of the red.
    CHECK(at(70, 87) == QColor(51, 0, 0));
}

TEST_CASE_FIXTURE(Stage, "fat lines have their width and dashes, however many styles there are")
{
    const GeometryPtr solid = across(20);
    const GeometryPtr dashed = across(60);
    for (const int hidden : {0, 100}) {
        draw([&](RenderContext& context) {
            context.addFatLine(solid, {Red, 10});
            // These lines lie at y = -50, outside the view, so they add up to 100 entries between
            // the two visible lines without changing the picture.
            for (int i = 0; i < hidden; ++i)
                context.addFatLine(across(-50), {Red, 1});
            context.addFatLine(dashed, {Blue, 4, 20}, 7);
        });
        // A width of 10 around y = 20 covers 15 to 25, so pixel row 23 is inside and row 25 is the
        // first one outside.
        CHECK(at(50, 23) == QColor(Qt::red));
        CHECK(at(50, 25) == QColor(Qt::black));
        CHECK(at(55, 60) == QColor(Qt::blue));
        CHECK(at(65, 60) == QColor(Qt::black));
    }
}

TEST_CASE_FIXTURE(Stage, "a frame is opaque everywhere, also where lines and quads blend into it")
{
    // The window shows the frame with its alpha, so anything less would let the window through.
    draw([](RenderContext& context) {
        context.addFatLine(across(20), {Red, 10});
        // The red texel has an alpha of about 0.5, times 0.2 is 0.1. Blending alpha with the same
        // factors as colour would leave 0.1 * 0.1 + 0.9 = 0.91, or about 232 of 255.
        context.addTexturedQuad(twoRows(qRgba(255, 0, 0, 128), qRgb(0, 0, 255)), {{50, 70, 0}, 20, 40, 0.2f});
    });
    int leastAlpha = 255;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x)
            leastAlpha = std::min(leastAlpha, frame.pixelColor(x, y).alpha());
    }
    CHECK(leastAlpha == 255);
}

TEST_CASE_FIXTURE(Stage, "a batch has a buffer for each run of one style, and is rebuilt only when it changes")
{
    const GeometryPtr line = across(20);
    const auto batch = [&](std::vector<Colour> colours) {
        return draw([&](RenderContext& context) {
            for (const Colour& colour : colours)
                context.addFatLine(line, {colour, 3}, 1);
        });
    };
    CHECK(batch({Red, Red, Blue}).segments == 2);
    const FrameStats again = batch({Red, Red, Blue});
    CHECK(again.rebuilds + again.style == 0);
    // The same three lines in another order make three runs, because equal styles are joined only
    // where they are neighbours.
    const FrameStats changed = batch({Red, Blue, Red});
    CHECK(changed.segments == 3);
    CHECK(changed.style == 1);
}

TEST_CASE_FIXTURE(Stage, "an unchanged scene builds nothing until it has been out of sight for long")
{
    const GeometryPtr shape = wedge(0, 0, 0);
    const TexturePtr texture = twoRows(0, 0);
    std::uint64_t version = 0;
    const auto scene = [&](RenderContext& context) {
        context.addLines(shape, Red, version);
        context.addLines(shape, Blue);
        context.addSurface(shape, texture, 0, true);
        context.addSurface(shape, texture, 1, true);
    };
    // Four draws of one shape take three builds. Raising `version` later rebuilds just the one
    // that carries it.
    CHECK(draw(scene).vbo.builds == 3);
    view.resize(120, 80);
    CHECK(draw(scene).vbo.builds + view.lastFrameStats().uploads == 0);
    version = 1;
    CHECK(draw(scene).vbo.builds == 1);

    view.resize(4, 4);
    // The test still holds the shape and the texture, so it is the 240 frames without them that
    // make the viewport drop its copies. Both surfaces use the one texture, hence a single upload
    // afterwards.
    for (int i = 0; i < 240; ++i)
        draw([](RenderContext&) {});
    CHECK(draw(scene).vbo.builds == 3);
    CHECK(view.lastFrameStats().uploads == 1);
}

TEST_CASE_FIXTURE(Stage, "a new geometry at the address of an old one is not mistaken for it")
{
    Geometry storage = *wedge(0, 0, 0);
    // The deleter does nothing, because `storage` lives on the stack. Each call starts a new
    // ownership of the same address, which is all that tells the second geometry from the first; a
    // cache that went by the address would draw the old wedge at (5, 5).
    const auto owned = [&storage] { return GeometryPtr(&storage, [](Geometry*) {}); };
    GeometryPtr shape = owned();
    const auto scene = [&](RenderContext& context) { context.addTriangles(shape, Red); };
    draw(scene);
    storage = *wedge(50, 50, 0);
    shape = owned();
    draw(scene);
    CHECK(at(5, 5).red() == 0);
    CHECK(at(55, 55).red() > 0);
}

TEST_CASE_FIXTURE(Stage, "hooks get moves as distances, the wheel by angle or by pixels, and each size once")
{
    std::vector<MouseEvent> seen;
    // The comma expression records the event and then returns false.
    const auto note = [&](RenderContext&, const MouseEvent& event) { return seen.emplace_back(event), false; };
    view.setMousePressHook(note);
    view.setMouseMoveHook(note);
    const auto send = [&](auto&& event) { QCoreApplication::sendEvent(&view, &event); };
    send(QMouseEvent(QEvent::MouseButtonPress, {10, 10}, {}, Qt::MiddleButton, Qt::MiddleButton, Qt::AltModifier));
    send(QMouseEvent(QEvent::MouseMove, {13, 6}, {}, Qt::NoButton, Qt::MiddleButton, {}));
    REQUIRE(seen.size() == 2);
    CHECK((seen[0].button == MouseButton::Middle && seen[0].alt));
    CHECK((seen[1].button == MouseButton::None && seen[1].dx == 3 && seen[1].dy == -4));

    std::vector<float> deltas;
    view.setWheelHook([&](RenderContext&, const WheelEvent& event) { return deltas.push_back(event.delta), false; });
    // The pairs are pixels and angle. The first has both and the angle of 120 wins, the second has
    // pixels alone and gives 7, and the last has neither and does not reach the hook.
    for (const auto& [pixels, angle] : {std::pair{5, 120}, {7, 0}, {0, 0}})
        send(QWheelEvent({}, {}, {0, pixels}, {0, angle}, {}, {}, Qt::NoScrollPhase, false));
    CHECK(deltas == std::vector<float>{120, 7});

    int resizes = 0;
    view.setResizeHook([&](RenderContext&, float, float) { ++resizes; });
    view.resize(120, 80);
    view.grabFramebuffer();
    view.grabFramebuffer();
    CHECK(resizes == 1);
}

TEST_CASE("the back end is named loosely, and an unknown name keeps the default")
{
    CHECK(selectRhiApi(" VK ") == QRhiWidget::Api::Vulkan);
    // An empty result means that no back end was chosen.
    CHECK_FALSE(selectRhiApi("auto"));
    CHECK_FALSE(selectRhiApi("dx12"));
}
