#pragma once

#include "commands/framework/CadCommandUtils.h"
#include "commands/framework/CadInteractiveCommand.h"

/// The base of the commands that draw one element with the mouse. That draft is in the design, and selected, from its
/// first point on. It reaches the undo history only when it is kept; any other end of the run takes it out again.
class DrawingCommand : public CadInteractiveCommand {
    Q_OBJECT

public:
    DrawingCommand() : CadInteractiveCommand(Mode::Modal) {}

    void endCommand() override;
    bool onEscapePressed() override;
    bool hasUnrecordedChanges() const override { return hasDraft(); }
    /// A nudge would put a step on the history for an element that is not on it.
    bool onNudge(const QPointF&) override { return true; }

protected:
    bool hasDraft() const { return m_draft.element != nullptr; }
    /// The first call adds the element, and later ones reshape it.
    void showDraft(const ElementGeometryPtr& geometry);
    /// Records the draft as one undo step and ends the run.
    void keepDraft();
    void discardDraft();

    void afterRun() override { discardDraft(); }
    void snapEvent(CADMouseEvent& event) override;

private:
    CadCommandUtils::CreatedElement m_draft;
};
