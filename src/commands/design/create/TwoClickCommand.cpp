/*
 * Makes a shape either at once from parameters or through two clicks, with hover and click events
 * both feeding follow(), which redraws the draft from the stored first point to the pointer.
 * Whether a draft exists tells the second click from the first.
 */
#include "commands/design/create/TwoClickCommand.h"

#include "cad2d/QtPoints.h"
#include "commands/design/create/TwoClickForm.h"
#include "document/CADDoc.h"

Result TwoClickCommand::doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext& context)
{
    if (!context.parameters.isEmpty())
        return createFromParameters(context);

    doc->clearSelection();
    m_form = createForm();
    connect(m_form, &TwoClickForm::doneClicked, this, &TwoClickCommand::endCommand);
    runForm(m_form);
    return Result::done();
}

Result TwoClickCommand::createFromParameters(const CadCommandContext& context)
{
    // Extra parameters pass; too few are refused before any draft exists.
    if (context.parameters.size() < parameterCount())
        return Result::error(tooFewParametersText());
    showDraft(shapeFromParameters(context));
    keepDraft();
    return Result::done();
}

bool TwoClickCommand::handleHover(CADMouseEvent& event)
{
    if (hasDraft())
        follow(event);
    return false;
}

bool TwoClickCommand::handleClick(CADMouseEvent& event)
{
    if (hasDraft()) {
        // Redraws at the click itself, so the shape that is kept ends there even if no hover came
        // just before.
        follow(event);
        keepDraft();
    } else if (m_form) {
        m_firstPoint = toPoint2d(event.snappedPos);
        showDraft(seedAt(m_firstPoint));
        m_form->setClickStep(true);
    }
    return true;
}

void TwoClickCommand::follow(const CADMouseEvent& event)
{
    showDraft(shapeBetween(m_firstPoint, toPoint2d(event.snappedPos), event.modifiers));
}
