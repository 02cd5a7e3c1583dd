/*
 * Checks the Trace command from picture to vectors, and the black and white conversion on its own.
 * The pictures are drawn in memory and handed over as a file or as base64 text. The helper trace()
 * runs one trace to its end; after that a case accepts the contours or cancels, and checks the
 * drawing, the undo state and the settings that the next run starts with.
 */
#include "commands/design/trace/ImageWidget.h"
#include "editing/Tracing.h"
#include "support/model/Vectors.h"
#include "support/ui/WindowDriver.h"

#include <QBuffer>
#include <QPainter>
#include <QSlider>

namespace {

using doctest::Approx;

QImage annulus()
{
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Without a pen the radii are exactly 120 and 60.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(160, 130), 120, 120);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(160, 130), 60, 60);
    return picture;
}

// Expects that there is no current trace when called, so a second call after a changed setting
// also proves that the change disabled OK. The trace finishes later, hence the wait.
void trace(WindowDriver& ui)
{
    QWidget* ok = ui.find("okButton");
    CHECK(!ok->isEnabled());
    ui.clickOn("updateButton");
    ui.waitUntil([&] { return ok->isEnabled(); });
}

} // namespace

TEST_CASE("a traced annulus becomes two grouped contours, 300 mm across, in one undo step")
{
    WindowDriver ui;
    REQUIRE(annulus().save(ui.file("ring.png")));
    ui.run("Trace", {ui.file("ring.png")});
    CHECK(ui.find<QSlider>("thresholdSlider")->value() == 49);
    CHECK(ui.text("thresholdAngle") == "110.0");
    trace(ui);
    CHECK(ui.find<ImageWidget>("preview")->paths().size() == 2);
    ui.screenshot("trace");
    ui.clickOn("okButton");

    const ElementList rings = ui.doc().elements();
    REQUIRE(rings.size() == 2);
    const QRectF box = elementsBoundingRect(rings);
    // The ring is 240 pixels across and lies away from the picture's corner, yet the result is
    // scaled to 300 and moved to the origin.
    CHECK(std::max(box.width(), box.height()) == Approx(300));
    CHECK(box.topLeft().manhattanLength() < 1e-6);
    // The root of the area ratio is the ratio of the radii, 60 / 120.
    CHECK(std::sqrt(vectors::area(rings[1]->geometry()) / vectors::area(rings[0]->geometry())) ==
          Approx(0.5).epsilon(0.01));
    CHECK(isGrouped(rings[0]));
    CHECK(sameTopGroup(rings[0], rings[1]));
    CHECK(ui.doc().selectedCount() == 2);

    ui.press("Ctrl+Z");
    CHECK(ui.doc().elements().isEmpty());
    CHECK(!ui.doc().canUndo());
}

TEST_CASE("a changed setting calls for a new trace and is kept, and Cancel adds nothing")
{
    QBuffer png;
    REQUIRE(annulus().save(&png, "PNG"));
    const QString base64 = QString::fromLatin1(png.data().toBase64());

    WindowDriver ui;
    ui.run("Trace", {base64});
    trace(ui);
    ui.find<QSlider>("thresholdSlider")->setValue(27);
    ui.setChecked("invertCheckBox", true);
    trace(ui);
    // Inverted, the white background is traced: the picture's border, the ring's outer edge and
    // the inner disc.
    CHECK(ui.find<ImageWidget>("preview")->paths().size() == 3);
    ui.clickOn("zoom100");
    ui.clickOn("zoomIn");
    // One zoom step is a factor of 1.2 on 400 x 300.
    CHECK(ui.find("preview")->sizeHint() == QSize(480, 360));
    ui.clickOn("cancelButton");
    CHECK(ui.doc().elements().isEmpty());
    CHECK(!ui.doc().canUndo());

    ui.run("Trace", {base64});
    CHECK(ui.find<QSlider>("thresholdSlider")->value() == 27);
    ui.clickOn("cancelButton");

    ui.run("Trace", {"no picture"});
    CHECK(ui.dismissMessage() == "Image could not be loaded, or was not valid.");
}

TEST_CASE("transparent pixels are never black, and pure black is dark at any threshold")
{
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(255, 255, 255, 127));
    picture.setPixel(1, 0, qRgb(0, 0, 0));
    picture.setPixel(2, 0, qRgb(10, 10, 10));
    // At threshold 0 even (10, 10, 10) counts as light, so inverting turns it black, while pure
    // black turns white. The first pixel, with alpha 127, comes out fully transparent.
    const QImage inverted = toMonochrome(picture, 0.0, true);
    CHECK(inverted.pixel(0, 0) == qRgba(255, 255, 255, 0));
    CHECK(inverted.pixel(1, 0) == qRgb(255, 255, 255));
    CHECK(inverted.pixel(2, 0) == qRgb(0, 0, 0));
}
