#pragma once

#include "commands/toolpath/forms/ToolpathDialog.h"

class DepthsGroup;
class LinkedToolpath;

/// What the drilling and keyhole dialogs have in common: a tool without a stepover, the vectors and the two depths.
class HoleDialog : public ToolpathDialog {
    Q_OBJECT

protected:
    HoleDialog(QWidget* parent, CADDoc* doc, LinkedToolpath* toolpath, const QString& title);

    /// For the rows below the depths.
    FieldGrid* parameters() const;
    bool validateDepths();

    ToolpathToolSettings m_settings;
    ToolSelectionComponent* m_tool;

private:
    DepthsGroup* m_depths;
};
