/*
 * Places a copy of the selection at each click and stays active until it is ended. Each copy is
 * pushed as its own undo step straight away, so Enter and Escape can both simply close the form
 * and the copies remain.
 */
#include "commands/design/transform/DuplicateForm.h"
#include "commands/framework/CadInteractiveCommand.h"
#include "document/CADDoc.h"

namespace {

/// Centres a copy of the selection on each click. Undo takes a copy back without ending the command.
class CmdDuplicate final : public CadInteractiveCommand {
public:
    CmdDuplicate() : CadInteractiveCommand(Mode::Edit) {}

    std::vector<std::string> commandNames() const override { return {"Duplicate"}; }
    bool canRun(VelmoraWindow*, CADDoc* doc, const CadCommandContext&) override { return doc->selectedCount() > 0; }
    void beforeUndo() override {}
    bool onEnterPressed() override { return onEscapePressed(); }

    bool onEscapePressed() override
    {
        closeForm();
        return true;
    }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext&) override
    {
        if (doc->selectedCount() == 0)
            return Result::error(tr("No valid vectors selected."));

        auto* form = new DuplicateForm(m_options);
        connect(form, &DuplicateForm::optionsChanged, this,
                [this](const DuplicateOptions& options) { m_options = options; });
        connect(form, &DuplicateForm::done, this, &CmdDuplicate::closeForm);
        // A different selection is fine, as the next click copies whatever is selected then. Only
        // an empty one ends the command.
        connect(doc, &CADDoc::selectionChanged, form, [this, doc] {
            if (doc->selectedCount() == 0)
                closeForm();
        });
        runForm(form);
        return Result::done();
    }

    bool handleClick(CADMouseEvent& event) override
    {
        // Moves the middle of the copy to the click. A selection around (10, 10) and a click at
        // (30, 15) give the offset (20, 5).
        const QPointF offset = event.snappedPos - doc()->selectionCenter();
        doc()->pushUndo(duplicateElements(doc(), doc()->selectedElements(), offset, m_options));
        return true;
    }

    DuplicateOptions m_options;
};

const RegisterCommand<CmdDuplicate> registration;

} // namespace
