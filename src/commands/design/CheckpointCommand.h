#pragma once

#include "commands/framework/CadInteractiveCommand.h"

/// The base of the commands whose Cancel undoes all that was done while their form was open.
/// Undo and redo do not end them, and undo reaches no further back than the start of the run.
class CheckpointCommand : public CadInteractiveCommand {
    Q_OBJECT

public:
    CheckpointCommand() : CadInteractiveCommand(Mode::Edit) {}

    bool allowsUndo() override;
    void beforeUndo() override {}
    void beforeRedo() override {}
    bool onEscapePressed() override;

protected:
    /// Docks the form. True when it was left through accept(); any other end cancels.
    bool runFromCheckpoint(QWidget* form);
    void accept();
    void afterRun() override;

private:
    bool m_hasCheckpoint = false;
    bool m_accepted = false;
};
