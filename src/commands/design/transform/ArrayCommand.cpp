/*
 * Shows an array's form, redraws a blue preview of the copies whenever the selection changes, and
 * pushes the finished array as a single undo step. The form's OK and Cancel run the same handlers
 * as Enter and Escape, so OK too reads all fields and checks the plan first. An array too large to
 * build gets a message and leaves the form open.
 */
#include "commands/design/transform/ArrayCommand.h"

#include "commands/design/transform/ArrayForm.h"
#include "document/CADDoc.h"
#include "forms/MessageBoxes.h"
#include "view/CADView.h"

bool ArrayCommand::runArray(ArrayForm* form)
{
    m_form = form;
    connect(form, &ArrayForm::doneClicked, this, &ArrayCommand::onEnterPressed);
    connect(form, &ArrayForm::cancelClicked, this, &ArrayCommand::onEscapePressed);
    connect(doc(), &CADDoc::selectedElementsChanged, form, [this, form] {
        form->selectedNumberChanged(doc()->selectedCount() == 0);
        updatePreview();
    });
    updatePreview();
    if (!runFromCheckpoint(form))
        return false;
    doc()->pushUndo(createArrayAction(doc(), plan()));
    return true;
}

void ArrayCommand::afterRun()
{
    m_preview.reset();
    CheckpointCommand::afterRun();
}

void ArrayCommand::updatePreview()
{
    // The old preview goes first, so an empty selection leaves none behind.
    m_preview.reset();
    if (doc()->selectedCount() > 0)
        m_preview = view()->addTempItem(arrayPreview(plan()), Qt::blue);
}

bool ArrayCommand::onEnterPressed()
{
    if (!m_form || !m_form->readFields())
        return true;
    const ArrayPlan array = plan();
    if (!isFeasible(array))
        showError(m_form, tr("%1 copies of the selection are too many for one design.").arg(array.copyCount));
    else if (array.copyCount > 0)
        accept();
    else
        closeForm();
    return true;
}
