/*
 * Imports STL bytes through the window's own button and file dialog, then reads back a message,
 * the component's placement or a height in the composite. Refused and cancelled imports must leave
 * no component behind. The placement case is one long sequence: each drag, button and choice
 * starts from the state left by the one before, so its coordinates hold only in this order.
 */
#include "ModelWindow.h"

#include <QPushButton>
#include <QTextBrowser>

using namespace meshes;
using doctest::Approx;

TEST_CASE("a file that holds no whole mesh is refused with a message")
{
    ModelWindow ui;
    const QString notStl = "The selected file is not a binary STL file, or the file is empty.";
    // The fourth entry adds 50 bytes, the size of one binary STL facet, so length and facet count
    // disagree. The fifth stands upright in the plane y = 0 and so has no area from above.
    const std::pair<QByteArray, QString> refusals[] = {
        {stlBytes(wedge(3, 2, 1)).chopped(20), "Error reading face data."},
        {textStl(), notStl},
        {stlBytes(wedge(INFINITY, NAN, 1)), "Error in face data: a coordinate is not a number."},
        {stlBytes(wedge(3, 2, 1)).append(50, 0), "The facet count does not match the length of the file."},
        {stlBytes({{{0, 0, 0}, {5, 0, 0}, {0, 0, 5}, {}}}), "The model covers no area when it is seen from this side."},
        {stlBytes(wedge(5e-8f, 3e-8f, 1e-8f)),
         "The mesh is too small to fit: it is 5e-08 mm across, and no edge of a facet may be shorter than 1e-05 mm."},
    };
    for (const auto& [bytes, message] : refusals) {
        ui.importStl(bytes);
        CHECK(ui.dismissMessage() == message);
    }
    CHECK(ui.relief().componentCount() == 0);
    CHECK_FALSE(ui.doc().canUndo());
}

TEST_CASE("a mesh is fitted to the stock, and its pane and frame place it")
{
    ModelWindow ui;
    const auto placement = [&] { return ui.component<StlShape>().placement(); };
    ui.importStl(stlBytes(wedge(8192, 1024, 512)));
    // 25/1024 is exact in binary, so it can be compared with ==. The mesh becomes 200 x 25 x 12.5
    // mm, centred on (100, 50).
    const double fit = 200.0 / 8192;
    CHECK(ui.heightAt(50, 43.75) == within(0.1, 6.25));

    ui.fill("name", "wedge");
    ui.clickOn("Apply");
    // The pane shows a rounded 0.024, yet Apply must keep the full 0.0244140625.
    CHECK(ui.text("xyScale") == "0.024");
    CHECK(placement().xyScale == fit);
    CHECK(placement().zScale == fit);

    // Pulling the upper right corner to the middle leaves 0..100 by 37.5..50, centred on (50,
    // 43.75), where the next drag takes hold.
    ui.drag({200, 62.5}, {100, 50}, Qt::AltModifier);
    CHECK(placement().xyScale == Approx(fit / 2));
    CHECK(placement().zScale == fit);
    ui.drag({50, 43.75}, {100, 50}, Qt::AltModifier);
    CHECK(placement().offsetX == Approx(100));
    // The turning handle sits 24 pixels above the top edge. Taking it from above the centre (100,
    // 50) to its left is a quarter turn.
    ui.drag({100, 56.25 + 24 * ui.view().pixelSize()}, {70, 50}, Qt::AltModifier);
    CHECK(ui.text("angle") == "90.0");
    CHECK(ui.heightAt(103.125, 25) == within(0.2, 6.25));

    ui.clickOn("Scale to Height");
    ui.type("25");
    ui.answer("OK");
    CHECK(ui.component<StlShape>().scaledHeight() == Approx(25));
    ui.screenshot("mesh-placed");

    ui.choose("orientation", "Bottom");
    // The height of 25 had doubled the Z scale; a new orientation returns it to the fit but keeps
    // the angle.
    CHECK(placement().zScale == Approx(fit).epsilon(1e-6));
    CHECK(ui.text("angle") == "90.0");
    ui.clickOn("Scale to Selection");
    CHECK(ui.heightAt(50, 55) == within(0.01, 12.5));

    ui.clickOn("moreInfoStl_");
    CHECK(ui.dialog()->findChild<QTextBrowser*>()->toPlainText().contains("Scale to Height"));
    ui.screenshot("mesh-help");
}

TEST_CASE("a flat mesh keeps its orientation and its Z scale when asked for the impossible")
{
    ModelWindow ui;
    ui.importStl(stlBytes(sheet(100, 10)));
    ui.choose("orientation", "Left");
    CHECK(ui.dismissMessage().contains("covers no area"));
    CHECK(ui.text("orientation") == "Top");
    ui.clickOn("Scale to Height");
    CHECK(ui.dismissMessage().contains("flat"));
    // 2.0 is the fit of 100 to the 200 mm stock, unchanged by both refusals.
    CHECK(ui.component<StlShape>().placement().zScale == 2.0);
    CHECK(ui.heightAt(100, 50) == 0.0);
}

TEST_CASE("cancelling the rendering imports nothing")
{
    ModelWindow ui;
    ui.clickOn("importButton");
    ui.stopAtProgressDialogs();
    // Each of these facets covers eight million samples, so the rendering would outlast any test.
    ui.chooseFile(saved(ui.file("slow.stl"), stlBytes(Mesh(20'000, sheet(10, 10).front()))));
    ui.waitUntil([&] { return ui.dialog() && ui.dialog()->findChild<QPushButton*>(); });
    ui.answer("Cancel");
    // The command must have ended before the component count means anything.
    ui.waitUntil([&] { return ui.activeCommand().isEmpty(); });
    CHECK(ui.relief().componentCount() == 0);
    CHECK(ui.message().isEmpty());
}
