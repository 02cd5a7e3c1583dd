/*
 * Drives cut, copy, paste and file drops through the window and checks where the content ends up.
 * Scripted commands and an import hook record what they are given, so the tests look at the
 * requests and not at imported drawings.
 */
#include "ScriptedCommand.h"
#include "view/CADView.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QWindow>

namespace {

/// Drops on the middle of the window, where the design view is. False when the drop was not taken.
bool drop(WindowDriver& ui, const QStringList& paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);

    const QPoint middle = ui.window().rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, {});
    QDropEvent release(middle, Qt::CopyAction, &data, Qt::LeftButton, {});
    ui.perform([&] {
        QCoreApplication::sendEvent(ui.window().windowHandle(), &enter);
        // A drop follows only an accepted enter, as in a real drag. If the enter is refused,
        // `release` is never sent and stays ignored, as drop events start out.
        if (enter.isAccepted())
            QCoreApplication::sendEvent(ui.window().windowHandle(), &release);
    });
    return release.isAccepted();
}

} // namespace

TEST_CASE("elements are pasted where they were, or around the pointer when that is over the view")
{
    WindowDriver ui;
    CHECK_FALSE(ui.menuEntry("Edit", "Paste")->isEnabled());
    const DocElementExPtr original = drawSquare(ui, {50, 50});

    ui.press("Ctrl+X");
    CHECK(ui.doc().elements().isEmpty());
    ui.press("Ctrl+V");
    REQUIRE(ui.doc().selectedCount() == 1);
    // The pasted element is a new one with its own id, even though the original was cut.
    CHECK(ui.doc().selectedElementIds().first() != original->id());
    CHECK(ui.doc().selectionCenter() == QPointF(50, 50));

    QCursor::setPos(ui.view().viewport()->mapToGlobal(ui.view().toViewport({120, 140})).toPoint());
    ui.press("Ctrl+V");
    // The pointer sits on whole pixels, so the center can miss the target by a fraction of one;
    // two pixels are allowed.
    CHECK(QLineF(ui.doc().selectionCenter(), {120, 140}).length() < 2 * ui.view().pixelSize());

    ui.press("Ctrl+A");
    ui.press("Del");
    CHECK(ui.doc().elements().isEmpty());
}

TEST_CASE("a pasted picture goes to the command that the user chooses, and SVG to the importer")
{
    QString imported;
    // Stores the text and reports success if it isn't empty.
    WindowDriver ui({.importSvgText = [&](VelmoraWindow*, const QString& svg) { return !(imported = svg).isEmpty(); }});
    auto& background = addCommand(ui, "BackgroundSetup");
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QApplication::clipboard()->setImage(picture);

    ui.menu("Edit", "Paste");
    ui.answer("Cancel");
    ui.menu("Edit", "Paste");
    ui.answer("Use as background");
    // Pasting was tried twice, but the cancelled one must not reach the command.
    REQUIRE(background.requests.size() == 1);
    // The command gets the picture as base64 text, which has to decode to the same pixels.
    CHECK(QImage::fromData(QByteArray::fromBase64(background.requests.first().parameters.at(0).toLatin1())) == picture);

    QApplication::clipboard()->setText("a shopping list");
    // Text that isn't SVG offers nothing to paste.
    CHECK_FALSE(ui.menuEntry("Edit", "Paste")->isEnabled());
    QApplication::clipboard()->setText("<svg/>");
    ui.menu("Edit", "Paste");
    CHECK(imported == "<svg/>");
}

TEST_CASE("each dropped file goes to the command for its kind")
{
    WindowDriver ui;
    auto& insertDxf = addCommand(ui, "InsertDXF");
    auto& import2d = addCommand(ui, "Import2d");

    CHECK_FALSE(drop(ui, {"/jobs/notes.txt"}));
    // One usable file is enough for the drop to be taken. The text file is passed over, the
    // upper-case extension still counts as DXF, and the last two both go to the 2D import.
    CHECK(drop(ui, {"/jobs/PART.DXF", "/jobs/notes.txt", "/jobs/a.svg", "/jobs/b.vld"}));

    CHECK(insertDxf.requests.at(0).parameters == QStringList{"/jobs/PART.DXF"});
    CHECK(import2d.requests.size() == 2);
}
