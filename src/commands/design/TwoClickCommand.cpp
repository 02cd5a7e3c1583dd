/*
 * Creates a shape from two clicks, or straight from parameters without a form. The first click
 * creates a seed element, hovering reshapes it, and the second click puts its creation on the undo
 * history. In between, m_shape holds both the element and the action that takes it back, and
 * ending the command early undoes that action.
 */
#include "commands/design/TwoClickCommand.h"

#include "commands/design/TwoClickForm.h"
#include "document/CADDoc.h"
#include "elements/QtPoints.h"

#include <utility>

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
    // Only too few parameters are refused: when 3 are needed, 2 fail and 4 pass.
    if (context.parameters.size() < parameterCount())
        return Result::error(tr("Command requires %1 parameters.").arg(parameterCount()));
    doc()->pushUndo(CadCommandUtils::createElement(doc(), shapeFromParameters(context)).action);
    return Result::done();
}

void TwoClickCommand::afterRun()
{
    removeUnfinishedShape();
}

void TwoClickCommand::endCommand()
{
    removeUnfinishedShape();
    closeForm();
}

bool TwoClickCommand::onEscapePressed()
{
    endCommand();
    return true;
}

/// The shape being drawn is the selection, and must not snap to itself.
void TwoClickCommand::snapEvent(CADMouseEvent& event)
{
    event.snap(SnapToSelection::Exclude);
}

bool TwoClickCommand::handleHover(CADMouseEvent& event)
{
    if (m_shape.element)
        follow(event);
    return false;
}

bool TwoClickCommand::handleClick(CADMouseEvent& event)
{
    if (m_shape.element) {
        follow(event);
        // Emptying m_shape while handing over its action keeps afterRun() from undoing the
        // finished shape.
        doc()->pushUndo(std::exchange(m_shape, {}).action);
        closeForm();
    } else if (m_form) {
        m_firstPoint = toPoint2d(event.snappedPos);
        m_shape = CadCommandUtils::createElement(doc(), seedAt(m_firstPoint));
        m_form->setClickStep(true);
    }
    return true;
}

void TwoClickCommand::follow(const CADMouseEvent& event)
{
    const Variant variant = event.shift() || event.control() ? Variant::Alternative : Variant::Usual;
    m_shape.element->setGeometry(shapeBetween(m_firstPoint, toPoint2d(event.snappedPos), variant));
}

// Both endCommand() and afterRun() come here. The exchange leaves m_shape empty, so the action is
// undone at most once, and nothing happens when no shape was begun.
void TwoClickCommand::removeUnfinishedShape()
{
    if (const UndoActionPtr action = std::exchange(m_shape, {}).action)
        action->undo(doc());
}
