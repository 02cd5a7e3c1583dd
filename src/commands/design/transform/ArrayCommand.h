#pragma once

#include "commands/design/CheckpointCommand.h"
#include "editing/Arrays.h"

#include <QPointer>

#include <memory>

class ArrayForm;
class TempItem;

/// The base of the two arrays. It previews copies of whatever is selected and adds them as one undo step on OK.
class ArrayCommand : public CheckpointCommand {
    Q_OBJECT

public:
    bool onEnterPressed() override;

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
};
