/*
 * Shows the design's notes in a modal dialog and stores them if they were changed. Text and show
 * flag travel together as one value, which is compared as a whole and bound into the functions for
 * redo and undo.
 */
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "commands/job/setup/EditNotesDialog.h"
#include "document/CADDoc.h"

namespace {

DocumentFunction applying(const DocumentNotes& notes)
{
    return [notes](CADDoc* doc) { doc->setNotes(notes); };
}

/// Shows the design's notes. A change to them is one undo step.
class CmdNotes final : public CadCommandEx {
public:
    CmdNotes() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"Notes"}; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext&) override
    {
        const DocumentNotes before{doc->notes(), doc->showNotes()};
        EditNotesDialog dialog(window);
        dialog.setNotes(before.text, before.show_notes);
        // Looking at the notes is a complete use of the command, so closing the dialog also ends
        // as done.
        if (execDialog(&dialog) != QDialog::Accepted)
            return Result::done();

        const DocumentNotes after{dialog.notes(), dialog.showOnLoad()};
        // Accepting without an edit leaves the undo history as it was.
        if (after != before)
            doc->pushUndo(CreateUndoRedo("Set Notes", applying(after), applying(before)));
        return Result::done();
    }
};

const RegisterCommand<CmdNotes> registration;

} // namespace
