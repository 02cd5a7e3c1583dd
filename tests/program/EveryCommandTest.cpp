/*
 * Starts every registered command in turn, backs out of whatever it opens, undoes what it did and
 * compares the design with a snapshot taken at the beginning. It does so once on an empty design
 * and once on one filled with vectors, a relief and a toolpath. The commands share one window, so
 * each must leave it idle and the design unchanged for the next.
 */
#include "commands/framework/CommandManager.h"
#include "elements/CircleGeometry.h"
#include "elements/PathGeometry.h"
#include "elements/RectangleGeometry.h"
#include "program/ProgramParts.h"
#include "support/model/Reliefs.h"
#include "support/model/Toolpaths.h"
#include "support/ui/WindowDriver.h"
#include "toolpaths/kinds/PocketToolpath.h"

#include <QAbstractButton>

namespace {

// Has to be changed whenever a command is added or removed. A wrong count is reported, but the
// commands are still run.
constexpr int CommandCount = 91;

/// Closed and open vectors, a relief component and a calculated toolpath.
void fill(WindowDriver& ui)
{
    // The first circle is centred on a corner of this rectangle, so the two overlap. The rectangle
    // is also what the pocket is cut from.
    const DocElementExPtr rectangle = ui.add(RectangleGeometry::fromCorners({20, 20}, {80, 60}));
    ui.add(CircleGeometry::create({80, 60}, 15));
    ui.add(CircleGeometry::create({140, 140}, 20));
    ui.add(PathGeometry::fromPoints({{20, 120}, {40, 150}, {70, 130}}));

    vlArtDoc& relief = *ui.doc().artDoc();
    relief.addComponent(reliefs::hemisphere(relief, {140, 140}, 10), vlArtDoc::Rebuild::Now);
    addToolpath<PocketToolpath>(ui.doc(), {rectangle})->setEndDepth(Parameter(1.0));
}

QJsonObject contentsOf(const CADDoc& doc)
{
    // Elements and toolpaths are keyed by their identifiers, so their order does not count, but a
    // replaced one does. Relief components are only counted.
    QJsonObject contents{{"components", doc.artDoc()->componentCount()}};
    for (const DocElementExPtr& element : doc.elements())
        contents[element->id()] = elementToJson(element);
    for (const ToolpathPtr& toolpath : doc.toolpathManager()->allToolpaths())
        contents[toolpath->uuid()] = toolpath->toJson();
    return contents;
}

/// The first of these captions that the dialog, or else the form, offers.
QString offered(const WindowDriver& ui, const QStringList& captions)
{
    // Needs an open dialog or form; callers check for one first.
    const auto buttons = (ui.dialog() ? ui.dialog() : ui.form())->findChildren<QAbstractButton*>();
    // Captions form the outer loop, so their order decides and not the order of the buttons. The
    // ampersands that mark shortcut keys are removed before comparing.
    for (const QString& caption : captions) {
        for (const QAbstractButton* button : buttons) {
            if (button->isVisible() && button->isEnabled() && button->text().remove('&') == caption)
                return button->text().remove('&');
        }
    }
    return {};
}

/// Gets past the question for the vectors, and backs out of all that follows.
void leave(WindowDriver& ui)
{
    // Backing out can lead to another question, such as a confirmation. Five steps bound the loop,
    // and the check for an idle window then fails if something is still open.
    for (int step = 0; step < 5 && (ui.dialog() || ui.form()); ++step) {
        const QString message = ui.message();
        CAPTURE(message);
        CHECK_FALSE(message.contains(" failed: "));

        // Cancel stands before the captions that accept, so a command is abandoned where it can
        // be. Esc is for windows with none of these buttons.
        const QString caption = offered(ui, {"Use Current Selection", "Cancel", "Done", "Close", "No", "OK", "Ok"});
        if (!caption.isEmpty())
            ui.clickOn(caption);
        else
            ui.press("Esc");
    }
    REQUIRE(ui.window().isIdle());
}

void runEveryCommand(WindowDriver& ui)
{
    const QStringList names = ui.window().commandManager().names();
    CHECK(names.size() == CommandCount);

    const QJsonObject before = contentsOf(ui.doc());
    for (const QString& name : names) {
        CAPTURE(name);
        // Lets calculations started by the previous command or its undoing finish before the next
        // command begins.
        ui.waitUntil([&] { return ui.doc().toolpathManager()->isUpToDate() && !ui.doc().artDoc()->isCompositeBusy(); });
        // Selected afresh each time, since a command or the undo may have changed the selection.
        ui.select(ui.doc().elements());
        ui.run(name.toStdString());
        leave(ui);

        // A command without a Cancel has done its work.
        while (ui.doc().canUndo())
            ui.perform([&] { ui.window().undo(); });
        // Ends the test at the first difference, because later commands would be measured against
        // a design that is already altered.
        REQUIRE(contentsOf(ui.doc()) == before);
    }
}

} // namespace

TEST_CASE("every command can be started and left on an empty design")
{
    WindowDriver ui(programParts());
    runEveryCommand(ui);
}

TEST_CASE("every command can be started and left on a full design, and leaves nothing that undo cannot take back")
{
    WindowDriver ui(programParts());
    fill(ui);
    runEveryCommand(ui);
}
