/*
 * Manages the draft's life from first display to being recorded or undone.
 */
#include "commands/design/create/DrawingCommand.h"

#include "document/CADDoc.h"

#include <utility>

void DrawingCommand::endCommand()
{
    closeForm();
    discardDraft();
}

bool DrawingCommand::onEscapePressed()
{
    endCommand();
    return true;
}

void DrawingCommand::showDraft(const ElementGeometryPtr& geometry)
{
    if (hasDraft())
        m_draft.element->setGeometry(geometry);
    else
        m_draft = CadCommandUtils::createElement(doc(), geometry);
}

void DrawingCommand::keepDraft()
{
    closeForm();
    // Emptying m_draft first leaves nothing for the later discardDraft() in afterRun() to undo.
    doc()->pushUndo(std::exchange(m_draft, {}).action);
}

void DrawingCommand::discardDraft()
{
    // Harmless without a draft, so endCommand() and afterRun() can both call it.
    if (const UndoActionPtr action = std::exchange(m_draft, {}).action)
        action->undo(doc());
}

/// The draft is the selection, and must not snap to itself.
void DrawingCommand::snapEvent(CADMouseEvent& event)
{
    event.snap(SnapToSelection::Exclude);
}
