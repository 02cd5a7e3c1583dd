#pragma once

#include "commands/framework/CadInteractiveCommand.h"
#include "editing/Arrays.h"

#include <QPointer>

#include <memory>

class ArrayForm;
class TempItem;

/// The base of the two arrays. It previews copies of whatever is selected and adds them as one undo step on OK.
/// Cancel undoes all that was done while the form was open, and undo reaches no further back than that.
class ArrayCommand : public CadInteractiveCommand {
    Q_OBJECT

public:
    ArrayCommand() : CadInteractiveCommand(Mode::Edit) {}

    bool allowsUndo() override;
    void beforeUndo() override {}
    void beforeRedo() override {}
    bool onEnterPressed() override;
    bool onEscapePressed() override;

protected:
    /// For the present settings and selection.
    virtual ArrayPlan plan() const = 0;
    virtual void updatePreview();

    /// Docks the form. True when it was left with OK.
    bool runArray(ArrayForm* form);
    void afterRun() override;

private:
    QPointer<ArrayForm> m_form;
    std::shared_ptr<TempItem> m_preview;
    bool m_hasCheckpoint = false;
    bool m_accepted = false;
};
