/*
 * Checks how the main window finds, starts, queues, refuses and ends commands, and how keys,
 * mouse, menus and the palette reach them. A test adds scripted commands to the manager of its own
 * window, acts through the driver, and then reads what the commands noted in requests and input.
 * The order of the calls matters, because a command that shows a form stays active and changes
 * what the next call does.
 */
#include "ScriptedCommand.h"
#include "foundation/progress.h"

#include <QMenu>
#include <QThread>

using Mode = CadCommandEx::Mode;

namespace {

/// Registered like a real command, so that the window gives it its key.
struct CmdGroup : ScriptedCommand {
    CmdGroup() : ScriptedCommand("Group", Mode::Immediate, doNothing) {}
};

// Being global, it is registered before a test makes its window, so the test that needs the
// command looks it up with find instead of adding it.
const RegisterCommand<CmdGroup> registration;

} // namespace

TEST_CASE("a command is found whatever the case, and the one that it names runs next")
{
    WindowDriver ui;
    // The result names "second" in lower case although the command is added as "Second", so the
    // follow-up has to be found without regard to case too.
    auto& first =
        addCommand(ui, "First", [](auto&) { return Result(Result::Status::Warning, "Mind", "second", {"x"}); });
    auto& second = addCommand(ui, "Second");

    ui.run("FIRST");
    CHECK(ui.message() == "Warning\nMind");
    ui.answer("OK");
    CHECK(first.requests.at(0).name == "First");
    CHECK(second.requests.at(0).parameters == QStringList{"x"});

    ui.run("Third");
    CHECK(ui.dismissMessage() == "Command 'Third' cannot be found");
}

TEST_CASE("while a command is active others wait in the queue or are refused, but Immediate ones run")
{
    WindowDriver ui;
    addCommand(ui, "Form", showForm);
    auto& other = addCommand(ui, "Other");
    auto& immediate = addCommand(ui, "Immediate", doNothing, Mode::Immediate);
    ui.run("Form");

    // The two calls differ: ui.run leaves Other waiting, while a direct runCommand is refused with
    // a message. After Esc the count is 1 and not 2, so the refused call was not kept.
    ui.run("Other");
    ui.perform([&] { ui.window().runCommand("Other"); });
    CHECK(ui.dismissMessage() == "Command already running.");
    ui.perform([&] { ui.window().runCommand("Immediate"); });
    CHECK(other.requests.isEmpty());
    CHECK(immediate.requests.size() == 1);
    CHECK(ui.activeCommand() == "Form");

    ui.press("Esc");
    CHECK(other.requests.size() == 1);
}

TEST_CASE("a command that throws is reported, and leaves the window usable")
{
    WindowDriver ui;
    addCommand(ui, "Faulty", [&](ScriptedCommand& self) -> Result {
        ui.window().dockPane(new SideForm("Test"), &self);
        throw std::runtime_error("no luck");
    });

    ui.run("Faulty");

    CHECK(ui.dismissMessage() == "Faulty failed: no luck");
    CHECK(ui.form() == nullptr);
    CHECK(ui.window().isIdle());
}

TEST_CASE("a form that is refused, or closed before the wait for it, does not leave its command waiting")
{
    WindowDriver ui;
    addCommand(ui, "Hasty", [&](ScriptedCommand& self) {
        auto* form = new SideForm("Test");
        ui.window().dockPane(form, &self);
        // The form may be gone by the time the wait begins, and a wait that only listened for a
        // later signal would never end.
        self.closeForm();
        self.waitUntilDestroyed(form);
        return Result::done();
    });
    ui.run("Hasty");
    CHECK(ui.window().isIdle());

    addCommand(ui, "Form", showForm);
    // Immediate lets Intruder start beside Form, so the refusal comes only when it docks its pane.
    auto& intruder = addCommand(ui, "Intruder", showForm, Mode::Immediate);
    ui.run("Form");
    ui.perform([&] { ui.window().runCommand("Intruder"); });
    CHECK(ui.dismissMessage() == "Command 'Intruder' tried to dock pane while 'Form' is active. ");
    CHECK_FALSE(intruder.isActive());
    CHECK(ui.form() != nullptr);
}

TEST_CASE("undo ends an Edit command and goes ahead")
{
    WindowDriver ui;
    addCommand(ui, "Form", showForm, Mode::Edit);
    // Drawn before Form starts, so that one Ctrl+Z has two things to do: end the command and take
    // back the square.
    drawSquare(ui);
    ui.run("Form");

    ui.press("Ctrl+Z");

    CHECK(ui.activeCommand().isEmpty());
    CHECK(ui.doc().elements().isEmpty());
}

TEST_CASE("the mouse reaches a command as clicks, double clicks and drags, and a drag cut short is aborted")
{
    WindowDriver ui;
    auto& command = addCommand(ui, "Form", showForm);
    ui.run("Form");

    ui.doubleClick({10, 10});
    ui.drag({20, 20}, {60, 20});
    // Esc comes while the button is down, so the drag from 70 is aborted and the later release
    // adds no "to 90".
    ui.mouseDown({70, 70});
    ui.moveTo({90, 90});
    ui.press("Esc");
    ui.mouseUp({90, 90});

    CHECK(command.input == QStringList{"click", "double click", "drag from 20", "to 60", "drag from 70", "aborted"});
}

TEST_CASE("a single key runs its command except while a field is typed in, from where Escape still ends a form")
{
    WindowDriver ui;
    const auto& group = *static_cast<CmdGroup*>(ui.window().commandManager().find("Group"));
    CHECK(ui.menuEntry("Edit", "Group") != nullptr);
    CHECK(ui.menuEntry("Edit", "Ungroup") == nullptr);
    addCommand(ui, "Form", showForm);
    ui.run("Form");

    ui.press("G");
    ui.clickOn("name");
    ui.type("egg");
    CHECK(ui.text("name") == "egg");
    ui.fill("name", "Big 1.5");
    CHECK(ui.text("name") == "Big 1.5");
    // The G pressed before the field was clicked makes the 1; those in "egg" and "Big 1.5" stayed
    // text.
    CHECK(group.requests.size() == 1);

    ui.clickOn("name");
    ui.press("Esc");
    CHECK(ui.activeCommand().isEmpty());
}

TEST_CASE("the palette queues the best match for what is typed")
{
    WindowDriver ui;
    // Added first and also containing "move", so taking the first match found would pick the wrong
    // command. The exact name must rank above it, and Down then reaches this one.
    auto& modelMove = addCommand(ui, "ModelMove");
    auto& move = addCommand(ui, "Move");

    ui.press("Ctrl+Shift+P");
    ui.type("move");
    ui.screenshot("palette");
    ui.press("Return");
    CHECK(move.requests.size() == 1);
    CHECK(modelMove.requests.isEmpty());

    ui.press("Ctrl+Shift+P");
    ui.type("move");
    ui.press("Down");
    ui.press("Return");
    CHECK(modelMove.requests.size() == 1);
}

TEST_CASE("Cancel stops work that runs behind a progress bar")
{
    WindowDriver ui;
    bool cancelled = false;
    addCommand(ui, "Slow", [&](ScriptedCommand& self) {
        const auto untilKilled = [](const std::shared_ptr<kr::progress>& progress) {
            // The work has no end of its own, so the command can finish only if Cancel reaches the
            // progress object.
            while (!progress->Killed())
                QThread::msleep(1);
        };
        cancelled = self.runWithProgress(untilKilled, "Working");
        return Result::done();
    });
    ui.stopAtProgressDialogs();

    ui.run("Slow");
    ui.answer("Cancel");
    // The loop notices the kill only at its next look, so the command may still be active when
    // answer returns.
    ui.waitUntil([&] { return ui.window().isIdle(); });

    CHECK(cancelled);
}

TEST_CASE("the driver picks from a context menu and its submenus")
{
    WindowDriver ui;
    QString picked;
    addCommand(ui, "Menu", [&](ScriptedCommand&) {
        QMenu menu(&ui.window());
        menu.addAction("First");
        menu.addMenu("More")->addAction("Second");
        const QAction* action = menu.exec(ui.window().geometry().center());
        picked = action ? action->text() : "nothing";
        return Result::done();
    });

    for (const char* entry : {"First", "Second"}) {
        ui.run("Menu");
        ui.pick(entry);
        CHECK(picked == entry);
    }
}
