/*
 * Prints a design to a PDF through the print dialog, has Poppler's pdftoppm draw the page and
 * measures the ink on it.
 */
#include "elements/RectangleGeometry.h"
#include "support/ui/WindowDriver.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>

namespace {

/// The page as Poppler draws it.
QImage firstPageOf(const QString& pdf)
{
    QProcess poppler;
    // No output name is given, so the PNG goes to standard output. At 72 dpi one pixel is one
    // point.
    poppler.start("pdftoppm", {"-png", "-r", "72", "-singlefile", pdf});
    REQUIRE(poppler.waitForFinished(120'000));
    return QImage::fromData(poppler.readAllStandardOutput());
}

QRect inkedArea(const QImage& page)
{
    QRect ink;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 200)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

TEST_CASE("a design far from the origin prints whole, as wide as the page allows")
{
    WindowDriver ui;
    ui.menu("File", "Print");
    CHECK(ui.dismissMessage() == "There are no vectors to print.");

    ui.add(RectangleGeometry::create({3000, -2000}, 200, 100));
    ui.menu("File", "Print");
    auto* dialog = qobject_cast<QPrintDialog*>(ui.dialog());
    REQUIRE(dialog);
    dialog->printer()->setOutputFileName(ui.file("design.pdf"));
    ui.perform([dialog] { dialog->done(QDialog::Accepted); });

    const QImage page = firstPageOf(ui.file("design.pdf"));
    const QRect ink = inkedArea(page);
    // The second argument asks for ink strictly inside the page, as ink on the outermost pixels
    // could mean a cut-off design. A blank page fails the width check below.
    CHECK(page.rect().contains(ink, true));
    CHECK(ink.width() > 0.9 * page.width());
    CHECK(ink.width() == doctest::Approx(2.0 * ink.height()).epsilon(0.01));
}
