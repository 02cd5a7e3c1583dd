/*
 * Checks that a running calculation is stopped when its document or toolpath goes away, and that
 * pasted elements join existing toolpaths. The first two tests wait until the manager reports a
 * calculation before they act, since otherwise there would be nothing to stop.
 */
#include "ScriptedCommand.h"
#include "support/model/EndlessToolpath.h"
#include "support/model/Toolpaths.h"

#include <QFile>

TEST_CASE("New, Open and Quit stop a running calculation")
{
    std::optional<bool> calculatedWhileOpening;
    WindowDriver ui({.openFile = [&](VelmoraWindow* window, const QString&) {
        // Records the state before the document is replaced, to show that the calculation had
        // stopped by the time the file was opened.
        calculatedWhileOpening = window->document()->toolpathManager()->toolpathsCalculating();
        window->document()->newDocument();
        return true;
    }});
    const ToolpathManager* manager = ui.doc().toolpathManager();
    // Creates an empty file to choose; its content doesn't matter, as the hook above takes the
    // place of reading it.
    REQUIRE(QFile(ui.file("other.vld")).open(QIODevice::WriteOnly));

    // Quit has to come last, because it closes the window that the others use.
    for (const QString entry : {"New", "Open", "Quit"}) {
        addToolpath<EndlessToolpath>(ui.doc(), {drawSquare(ui)});
        ui.waitUntil([&] { return manager->toolpathsCalculating(); });

        ui.menu("File", entry);
        ui.answer("Discard");
        if (entry == "Open")
            ui.chooseFile(ui.file("other.vld"));

        CHECK(ui.dialog() == nullptr);
        CHECK_FALSE(manager->toolpathsCalculating());
    }
    // An optional that was never set doesn't equal false, so this also proves that the hook ran.
    CHECK(calculatedWhileOpening == false);
    CHECK_FALSE(ui.window().isVisible());
}

TEST_CASE("giving up a new toolpath does not wait for its result")
{
    WindowDriver ui;
    ToolpathManager* manager = ui.doc().toolpathManager();
    const auto toolpath = addToolpath<EndlessToolpath>(ui.doc(), {drawSquare(ui)});
    ui.waitUntil([&] { return manager->toolpathsCalculating(); });

    ui.perform([&] { manager->discardToolpath(toolpath.get()); });

    CHECK(manager->toolpathCount() == 0);
    CHECK_FALSE(manager->toolpathsCalculating());
}

TEST_CASE("a pasted element joins the toolpaths of its original")
{
    WindowDriver ui;
    const DocElementExPtr original = drawSquare(ui);
    addToolpath<EndlessToolpath>(ui.doc(), {original});

    ui.press("Ctrl+C");
    ui.press("Ctrl+V");

    const ToolpathPtr toolpath = ui.doc().toolpathManager()->toolpathAt(0);
    CHECK(toolpath->elementIds().size() == 2);
    CHECK(toolpath->containsElementId(original->id()));
    // The pasted element is the one selected after pasting.
    CHECK(toolpath->containsElementId(ui.doc().selectedElementIds().first()));
}
