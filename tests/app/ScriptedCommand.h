/*
 * Provides the command and the helpers with which the window tests set up their scenes. A test
 * hands addCommand a script; when the window runs the command, the context is noted and the script
 * called, and mouse input that reaches the command is noted as text. The scripts doNothing and
 * showForm cover the usual cases of a command that ends at once and one that stays active.
 */
#pragma once

#include "commands/framework/CadCommandUtils.h"
#include "commands/framework/CadInteractiveCommand.h"
#include "elements/RectangleGeometry.h"
#include "forms/FieldGrid.h"
#include "forms/SideForm.h"
#include "support/ui/WindowDriver.h"

/// A command whose run the test writes itself. It notes what it is asked.
class ScriptedCommand : public CadInteractiveCommand {
public:
    using Script = std::function<Result(ScriptedCommand&)>;

    ScriptedCommand(std::string name, Mode mode, Script script)
        : CadInteractiveCommand(mode), m_name(std::move(name)), m_script(std::move(script))
    {
    }

    std::vector<std::string> commandNames() const override { return {m_name}; }

    bool onEscapePressed() override
    {
        // Ends the command whatever its script waits for, and true reports the key as used.
        endCommand();
        return true;
    }

    using CadCommandEx::doc;

    QList<CadCommandContext> requests;
    QStringList input;

private:
    Result doRunCommand(VelmoraWindow*, CADDoc*, const CadCommandContext& context) override
    {
        // Noted before the script runs, so a run counts even if the script throws.
        requests.append(context);
        return m_script(*this);
    }

    bool handleClick(CADMouseEvent&) override
    {
        input.append("click");
        return true;
    }

    bool handleDoubleClick(CADMouseEvent&) override
    {
        input.append("double click");
        return true;
    }

    DragTargetPtr handleBeginDrag(CADMouseEvent& press) override
    {
        input.append(QString("drag from %1").arg(press.scenePos.x()));
        // The moves in between are ignored. A drag adds either "to" with the x of its end or
        // "aborted". The callbacks hold this, so the command must outlive the drag.
        return make_drag_target([](CADMouseEvent&) {},
                                [this](CADMouseEvent& end) { input.append(QString("to %1").arg(end.scenePos.x())); },
                                [this] { input.append("aborted"); });
    }

    std::string m_name;
    Script m_script;
};

inline Result doNothing(ScriptedCommand&)
{
    return Result::done();
}

inline Result showForm(ScriptedCommand& command)
{
    auto* form = new SideForm("Test");
    form->addFields()->addText("Name", "name");
    // Returns only when the form has ended, which keeps the command active until then.
    command.runForm(form);
    return Result::done();
}

inline ScriptedCommand& addCommand(WindowDriver& ui, const std::string& name,
                                   ScriptedCommand::Script script = doNothing,
                                   CadCommandEx::Mode mode = CadCommandEx::Mode::Modal)
{
    auto command = std::make_unique<ScriptedCommand>(name, mode, std::move(script));
    // Taken before the pointer is moved into the manager, which owns the command from then on. The
    // reference is good only while the manager keeps it.
    ScriptedCommand& added = *command;
    ui.window().commandManager().add(std::move(command));
    return added;
}

/// An edit that has yet to be saved.
inline DocElementExPtr drawSquare(WindowDriver& ui, Point2d center = {50, 50})
{
    const auto [element, action] = CadCommandUtils::createElement(&ui.doc(), RectangleGeometry::create(center, 20, 20));
    // Going through the undo stack gives the tests a step to undo and a document that needs
    // saving.
    ui.doc().pushUndo(action);
    ui.settle();
    return element;
}
