/*
 * Brackets the work done under a form with a checkpoint, which afterRun() either drops to keep the
 * work or returns to, depending on whether accept() closed the form.
 */
#include "commands/design/CheckpointCommand.h"

#include "document/CADDoc.h"

#include <utility>

bool CheckpointCommand::allowsUndo()
{
    return !doc()->atCheckpoint();
}

bool CheckpointCommand::onEscapePressed()
{
    closeForm();
    return true;
}

bool CheckpointCommand::runFromCheckpoint(QWidget* form)
{
    doc()->addCheckpoint();
    m_hasCheckpoint = true;
    m_accepted = false;
    runForm(form);
    return m_accepted;
}

void CheckpointCommand::accept()
{
    m_accepted = true;
    closeForm();
}

void CheckpointCommand::afterRun()
{
    // Clearing the flag while testing it makes a run without a checkpoint, or a repeated call, do
    // nothing.
    if (!std::exchange(m_hasCheckpoint, false))
        return;
    if (m_accepted) {
        doc()->removeCheckpoints();
    } else {
        doc()->undoToCheckpoint();
        // Otherwise Redo could bring the cancelled work back.
        doc()->clearRedo();
    }
}
