/*
 * Checks what becomes of a design when it is replaced, opened or left, and what outlasts a
 * restart. Opening and saving are scripted, so the tests are about the decisions of the window and
 * not about file formats: withOpener stands in for the loader, and a command named SaveVldV7 for
 * the save. Unsaved changes come from drawSquare or markNeedsSave, and without them no prompt has
 * to be answered.
 */
#include "ScriptedCommand.h"
#include "app/VelmoraApp.h"

#include <QDialog>
#include <QFile>

namespace {

QString makeFile(const WindowDriver& ui, const QString& name)
{
    QFile file(ui.file(name));
    REQUIRE(file.open(QIODevice::WriteOnly));
    return file.fileName();
}

/// Opens any file as an empty design, unless it is called "damaged".
WindowParts withOpener()
{
    // Returning false reports a failed open and leaves the document as it was. The name set on
    // success is what the title and fileName are compared with later.
    return {.openFile = [](VelmoraWindow* window, const QString& path) {
        if (path.contains("damaged"))
            return false;
        window->document()->clear();
        window->document()->setLoadedFileName(path);
        return true;
    }};
}

} // namespace

TEST_CASE("unsaved changes go only when they have been saved or the user discards them")
{
    WindowDriver ui;
    bool saveWorks = false;
    // While saveWorks is false the command still ends as done but leaves the document unsaved, so
    // the window has to go by the state of the document and not by the result of the command.
    addCommand(ui, "SaveVldV7", [&](ScriptedCommand& self) {
        if (saveWorks)
            self.doc()->markSaved();
        return Result::done();
    });
    drawSquare(ui);
    CHECK(ui.window().isWindowModified());

    for (const char* entry : {"New", "Open", "Quit"}) {
        for (const char* answer : {"Cancel", "Save"}) {
            CAPTURE(entry);
            ui.menu("File", entry);
            ui.answer(answer);
            REQUIRE(ui.dialog() == nullptr);
            CHECK(ui.doc().elements().size() == 1);
            CHECK(ui.window().isVisible());
        }
    }

    saveWorks = true;
    ui.menu("File", "New");
    ui.screenshot("save-prompt");
    ui.answer("Save");
    CHECK(ui.doc().elements().isEmpty());
    CHECK_FALSE(ui.window().isWindowModified());

    drawSquare(ui);
    ui.menu("File", "Quit");
    ui.answer("Discard");
    CHECK_FALSE(ui.window().isVisible());
}

TEST_CASE("leaving the design ends the command, drops the queue and what was to follow, and only then asks")
{
    WindowDriver ui;
    auto& follower = addCommand(ui, "Follower");
    auto& command = addCommand(ui, "Form", [](ScriptedCommand& self) {
        showForm(self);
        // The document becomes unsaved only here, once the form has gone. A window that asked
        // before ending the command would find nothing to save and show no prompt.
        self.doc()->markNeedsSave();
        return Result("Follower");
    });
    ui.run("Form");
    // Follower is now due twice, once from the queue and once as the follow-up that Form's result
    // names. Neither may run.
    ui.run("Follower");
    ui.mouseDown({10, 10});
    ui.moveTo({50, 50});

    bool quitting = false;
    // The test case runs once for each subcase, from the top and with a new window, and the checks
    // below serve both.
    SUBCASE("for a new one")
    {
        ui.perform([&] { ui.window().newFile(); });
    }
    SUBCASE("by quitting")
    {
        quitting = true;
        ui.perform([&] { ui.window().close(); });
    }

    ui.mouseUp({50, 50});
    CHECK_FALSE(command.isActive());
    CHECK(command.wasEndedByManager());
    CHECK(command.input.last() == "aborted");
    ui.answer("Discard");
    CHECK(follower.requests.isEmpty());
    CHECK(ui.window().isVisible() == !quitting);
    CHECK(CadCommandEx::isProgramClosing() == quitting);
}

TEST_CASE("a request to open a file gets past a command's dialog")
{
    WindowDriver ui(withOpener());
    addCommand(ui, "Dialog", [&](ScriptedCommand& self) {
        QDialog dialog(&ui.window());
        return self.execDialog(&dialog) ? Result::done() : Result::cancelled();
    });
    ui.run("Dialog");

    ui.perform([&] { ui.window().openFile(makeFile(ui, "sign.vld")); });

    CHECK(ui.dialog() == nullptr);
    // The [*] is the place where Qt shows the mark of a modified window, and windowTitle returns
    // it as written.
    CHECK(ui.window().windowTitle() == "sign.vld[*] - Velmora");
}

TEST_CASE("the five files opened last are offered again, also after a restart")
{
    WindowDriver ui(withOpener());
    ui.menu("File", "Open");
    ui.chooseFile(makeFile(ui, "a.vld"));
    // Opening "a" again moves it up instead of listing it twice, and the damaged file is not
    // listed. That leaves f, a, e, d, c, with b pushed out; choosing c after the restart then
    // gives c, f, a, e, d.
    for (const char* name : {"b.vld", "c.vld", "d.vld", "e.vld", "a.vld", "f.vld", "damaged.vld"})
        ui.perform([&] { ui.window().openFile(makeFile(ui, name)); });

    ui.restart();
    CHECK(ui.menuEntry("File", "b.vld") == nullptr);
    ui.menu("File", "c.vld");

    CHECK(ui.doc().fileName() == ui.file("c.vld"));
    CHECK(VelmoraApp::instance()->recentFiles() ==
          QStringList{ui.file("c.vld"), ui.file("f.vld"), ui.file("a.vld"), ui.file("e.vld"), ui.file("d.vld")});
}

TEST_CASE("a drawing or picture is opened by its command in a new design, and a missing file costs nothing")
{
    WindowDriver ui(withOpener());
    auto& importDxf = addCommand(ui, "ImportDXF");
    auto& trace = addCommand(ui, "Trace");
    drawSquare(ui);

    // Even after Discard the square must survive, because the file turns out not to open.
    ui.perform([&] { ui.window().openFile(ui.file("missing.dxf")); });
    ui.answer("Discard");
    CHECK(ui.dismissMessage().endsWith("could not be opened."));
    CHECK(ui.doc().elements().size() == 1);
    CHECK(ui.doc().needsSave());

    ui.perform([&] { ui.window().openFile(makeFile(ui, "part.DXF")); });
    ui.answer("Discard");
    // No prompt is answered this time: the scripted ImportDXF changed nothing, so the new design
    // has no unsaved changes.
    ui.perform([&] { ui.window().openFile(makeFile(ui, "logo.png")); });
    CHECK(ui.doc().elements().isEmpty());
    CHECK(importDxf.requests.at(0).parameters == QStringList{ui.file("part.DXF")});
    CHECK(trace.requests.size() == 1);
}

TEST_CASE("the window comes back at the size at which it was closed")
{
    WindowDriver ui;
    ui.perform([&] { ui.window().resize(900, 600); });
    ui.menu("File", "Quit");

    ui.restart();

    CHECK(ui.window().size() == QSize(900, 600));
}
