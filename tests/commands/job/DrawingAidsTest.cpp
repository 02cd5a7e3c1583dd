/*
 * Runs the background setup and the cutter check and judges them by their lasting effect: the
 * background settings in the document, and the area of the previews in the view. Background
 * changes must form a single undo step, while the cutter check must leave no trace in the
 * document.
 */
#include "elements/CircleGeometry.h"
#include "elements/RectangleGeometry.h"
#include "support/ui/WindowDriver.h"
#include "view/CADView.h"
#include "view/TempItem.h"

#include <QBuffer>
#include <QSlider>
#include <QTextBrowser>

#include <numbers>

namespace {

// The format has no transparency and PNG loses nothing, so the picture still compares equal after
// being saved and loaded.
QImage picture()
{
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

/// The area of all previews in the view. Holes run the other way round.
double shownArea(const WindowDriver& ui)
{
    double twice = 0.0;
    for (QGraphicsItem* item : ui.view().items()) {
        const auto* preview = dynamic_cast<const TempItem*>(item);
        for (const QPolygonF& ring : preview ? preview->outline().toSubpathPolygons() : QList<QPolygonF>()) {
            // The shoelace formula: the cross products of neighbouring points add up to twice the
            // signed area of a ring. Holes have the opposite sign and are thereby subtracted, so
            // the absolute value may be taken only after the whole sum.
            for (qsizetype i = 1; i < ring.size(); ++i)
                twice += ring[i - 1].x() * ring[i].y() - ring[i].x() * ring[i - 1].y();
        }
    }
    return std::abs(twice) / 2.0;
}

} // namespace

TEST_CASE("all that is done to the background in one run is one undo step")
{
    WindowDriver ui;
    const auto background = [&] { return ui.doc().backgroundSettings(); };
    const CADDoc::background_settings before = background();
    REQUIRE(picture().save(ui.file("photo.png")));

    ui.run("BackgroundSetup", {"neither a file nor a picture"});
    CHECK_FALSE(ui.find("clearBackground")->isEnabled());
    ui.clickOn("done");
    CHECK_FALSE(ui.doc().canUndo());

    ui.run("BackgroundSetup");
    ui.clickOn("load");
    ui.chooseFile(ui.file("photo.png"));
    ui.fill("scale", "5000");
    CHECK(background().scale == 1000);
    ui.fill("scale", "3/2");
    // Moves the slider as a drag does: pressed, set to 80, released. It ends as an opacity of 0.8.
    ui.perform([slider = ui.find<QSlider>("opacity")] {
        slider->setSliderDown(true);
        slider->setSliderPosition(80);
        slider->setSliderDown(false);
    });
    ui.drag({50, 50}, {60, 80}, Qt::AltModifier);
    ui.screenshot("background");
    ui.press("Esc");

    CHECK(ui.activeCommand() == "");
    // 1.5 comes from "3/2", 0.8 from the slider, and the offset from the drag, (60,80) - (50,50).
    const CADDoc::background_settings after{1.5, 0, 0.8, {10, 30}, true, picture()};
    CHECK(background() == after);
    ui.menu("Edit", "Undo");
    CHECK(background() == before);
    CHECK_FALSE(ui.doc().canUndo());
    ui.menu("Edit", "Redo");
    CHECK(background() == after);
}

TEST_CASE("a pasted picture becomes the background, and can be cleared")
{
    WindowDriver ui;
    QBuffer png;
    REQUIRE(picture().save(&png, "PNG"));

    ui.run("BackgroundSetup", {png.data().toBase64()});
    CHECK(ui.doc().backgroundSettings().image == picture());
    ui.clickOn("clearBackground");
    // A cleared background holds a picture of one pixel, not a null image.
    CHECK(ui.doc().backgroundSettings().image.size() == QSize(1, 1));
    CHECK_FALSE(ui.find("clearBackground")->isEnabled());
}

TEST_CASE("the cutter check shows what the cutter reaches, and follows diameter and selection")
{
    WindowDriver ui;
    ui.doc().setDisplayMM(true);
    const DocElementExPtr rectangle = ui.add(RectangleGeometry::create({100, 100}, 100, 50));
    const DocElementExPtr island = ui.add(CircleGeometry::create({100, 100}, 10));
    ui.run("CheckCutter");
    CHECK(ui.form() == nullptr);

    ui.select({rectangle});
    ui.run("CheckCutter");
    // A round cutter cannot reach into the corners and loses (4 - pi) * r * r there. With r =
    // 3.175 that is 8.65 of the 5000 square millimetres.
    CHECK(std::abs(shownArea(ui) - 4991.35) < 0.5);

    ui.select({rectangle, island});
    // The form follows the new selection without being run again. The island takes away its own
    // area, pi * 10 * 10.
    CHECK(std::abs(shownArea(ui) - (4991.35 - 100 * std::numbers::pi)) < 2.0);
    ui.fill("diameter", "20");
    ui.screenshot("cutter-check");
    // Limited to 100, which is still wider than the rectangle's 50, so nothing can be reached.
    ui.fill("diameter", "150");
    CHECK(ui.text("diameter") == "100.000");
    CHECK(shownArea(ui) == 0);
    ui.fill("diameter", "0.0005");
    CHECK(ui.text("diameter") == "0.010");

    ui.clickOn("moreInformation");
    CHECK(ui.find<QTextBrowser>("browser")->toPlainText().contains("green area"));
    ui.screenshot("cutter-help");
    ui.answer("Close");

    ui.press("Esc");
    CHECK(ui.form() == nullptr);
    CHECK(shownArea(ui) == 0);
    CHECK_FALSE(ui.doc().canUndo());
}
