/*
 * Registers a modal command whose dialog is described anew in each frame by describeDialog(). The
 * widgets write into a TestValues on the command's stack, and the next frame reads them from
 * there, so these values are all the state that carries over between frames.
 */
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "commands/job/diagnostics/ImUi.h"

#include <QDialog>

namespace {

struct TestValues {
    bool option = true;
    int number = 0;
    QString text = "test";
    QString output = "output";
};

void describeDialog(ImUi& ui, TestValues& values)
{
    ui.beginVertical(true, 20);
    ui.title("Test Dialog");
    ui.spacer(30);

    ui.checkbox("Change text", &values.option);
    ui.text(values.option ? "checked" : "unchecked");
    // The part after ## keeps the label's id the same while its text changes: with number 3 and
    // the box ticked the label shows 6.
    ui.text(QString::number(values.number * (values.option ? 2 : 1)) + "##number");
    // The number was shown above already, so the new one appears in the further frame that ImUi
    // runs after an interaction.
    if (ui.button("Increment"))
        ++values.number;

    if (ui.textInput("Test String", &values.text, ImUi::Commit::OnFinish))
        values.output = values.text;
    ui.text(values.output + "##output");
    ui.expandingSpacer(Qt::Vertical, 10);

    // Unticking the box disables both buttons through their container.
    ui.beginHorizontal(values.option, 0);
    // Returning with two scopes still open is allowed here because no frame follows close().
    if (ui.button("Cancel") || ui.button("Ok"))
        return ui.close();
    ui.endHorizontal();
    ui.endVertical();
}

/// A diagnostic: shows a dialog with every kind of widget that ImUi has.
class CmdTest final : public CadCommandEx {
public:
    CmdTest() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"Test"}; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc*, const CadCommandContext&) override
    {
        // Declared before the dialog and the filler, so that it outlives the pointers that they
        // hold into it.
        TestValues values;
        QDialog dialog(window);
        ImUi filler(&dialog, [&values](ImUi* ui) { describeDialog(*ui, values); });
        execDialog(&dialog);
        return Result::done();
    }
};

const RegisterCommand<CmdTest> registration;

} // namespace
