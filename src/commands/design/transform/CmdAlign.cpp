/*
 * Keeps a form open whose buttons align or space the selection, each click becoming its own undo
 * step. Both kinds of button end in apply(), which pushes the action and then refreshes what the
 * form offers. Undo and redo refresh it in the same way, since they can change how many units are
 * selected.
 */
#include "commands/design/transform/AlignForm.h"
#include "commands/framework/CadCommandEx.h"
#include "document/CADDoc.h"

#include <QPointer>

namespace {

/// Lines the selection up and spaces it out, one undo step for each button. A change of the selection ends it.
class CmdAlign final : public CadCommandEx {
public:
    CmdAlign() : CadCommandEx(Mode::Edit) {}

    std::vector<std::string> commandNames() const override { return {"Align"}; }
    bool canRun(VelmoraWindow*, CADDoc* doc, const CadCommandContext&) override { return doc->selectedCount() > 0; }

    void beforeUndo() override {}
    void beforeRedo() override {}
    void afterUndo() override { updateUnits(); }
    void afterRedo() override { updateUnits(); }

    bool onEscapePressed() override
    {
        closeForm();
        return true;
    }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext&) override
    {
        const qsizetype units = unitCount(doc->selectedElements());
        if (units == 0)
            return Result::error(tr("No vectors selected"));

        // A single unit has no other to line up with, so the form starts with the stock as
        // reference.
        m_form = new AlignForm(units == 1 ? AlignReference::Stock : AlignReference::LastSelection);
        connect(m_form, &AlignForm::doAlign, this, &CmdAlign::onAlignAction);
        connect(m_form, &AlignForm::doSpace, this,
                [this, doc](Qt::Orientation direction) { apply(spaceEvenly(doc->selectedElements(), direction)); });
        connect(m_form, &AlignForm::done, this, &CmdAlign::closeForm);
        // The form is the context of this connection, so the connection ends when the form is
        // deleted.
        connect(doc, &CADDoc::selectionChanged, m_form, [this] { closeForm(); });
        runForm(m_form);
        return Result::done();
    }

    void onAlignAction(ALIGNMENT_TYPE alignment, AlignReference reference)
    {
        const ElementList selection = doc()->selectedElements();
        // The stock has one corner at the origin and reaches to the width and height of the
        // document.
        const QRectF stock(0.0, 0.0, doc()->width(), doc()->height());
        apply(reference == AlignReference::Stock ? alignToRect(selection, stock, alignment)
                                                 : alignToLast(selection, alignment));
    }

    void apply(const UndoActionPtr& action)
    {
        // A null action means there is nothing to record, so no empty step lands on the undo
        // stack.
        if (!action)
            return;
        doc()->pushUndo(action);
        updateUnits();
    }

    /// Takes from the form what the selection has too few units for.
    void updateUnits()
    {
        if (!m_form)
            return;
        const qsizetype units = unitCount(doc()->selectedElements());
        // With 2 units, aligning to the last is on and spacing is off. Spacing takes at least 3.
        m_form->enableSpacing(units > 2);
        m_form->enableAlignToLast(units > 1);
    }

    QPointer<AlignForm> m_form;
};

const RegisterCommand<CmdAlign> registration;

} // namespace
