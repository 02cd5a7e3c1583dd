#include "commands/design/transform/ArrayCommand.h"

#include "commands/design/transform/ArrayForm.h"
#include "document/CADDoc.h"
#include "forms/MessageBoxes.h"
#include "view/CADView.h"

#include <utility>

bool ArrayCommand::runArray(ArrayForm* form)
{
    m_form = form;
    m_accepted = false;
    doc()->addCheckpoint();
    m_hasCheckpoint = true;

    connect(form, &ArrayForm::doneClicked, this, &ArrayCommand::onEnterPressed);
    connect(form, &ArrayForm::cancelClicked, this, &ArrayCommand::onEscapePressed);
    connect(doc(), &CADDoc::selectedElementsChanged, form, [this, form] {
        form->selectedNumberChanged(doc()->selectedCount() == 0);
        updatePreview();
    });
    updatePreview();
    runForm(form);

    if (m_accepted)
        doc()->pushUndo(createArrayAction(doc(), plan()));
    return m_accepted;
}

void ArrayCommand::afterRun()
{
    m_preview.reset();
    if (!std::exchange(m_hasCheckpoint, false))
        return;
    if (m_accepted) {
        doc()->removeCheckpoints();
    } else {
        doc()->undoToCheckpoint();
        doc()->clearRedo();
    }
}

void ArrayCommand::updatePreview()
{
    m_preview.reset();
    if (doc()->selectedCount() > 0)
        m_preview = view()->addTempItem(arrayPreview(plan()), Qt::blue);
}

bool ArrayCommand::onEnterPressed()
{
    if (!m_form || !m_form->readFields())
        return true;
    const ArrayPlan array = plan();
    if (!isFeasible(array)) {
        showError(m_form, tr("%1 copies of the selection are too many for one design.").arg(array.copyCount));
        return true;
    }
    m_accepted = array.copyCount > 0;
    closeForm();
    return true;
}

bool ArrayCommand::onEscapePressed()
{
    closeForm();
    return true;
}

bool ArrayCommand::allowsUndo()
{
    return !doc()->atCheckpoint();
}
