/*
 * Declares a dialog that edits its own copy of the engraving parameters and writes it back in one
 * piece on acceptance.
 */
#pragma once

#include "commands/toolpath/forms/ToolpathDialog.h"
#include "toolpaths/kinds/EngraveToolpath.h"

class DepthsGroup;
class QCheckBox;
class QComboBox;

/// The settings of an engraving toolpath.
class DragEngravingDialog : public ToolpathDialog {
    Q_OBJECT

public:
    DragEngravingDialog(QWidget* parent, CADDoc* doc, EngraveToolpath* toolpath);

private:
    void addDepths();
    void addFill();
    QCheckBox* addSwitch(FieldGrid* grid, const QString& caption, const QString& objectName, bool checked);
    // Runs whenever the tool group reports an edit, not on acceptance.
    void takeToolSettings();
    void enableFields();
    bool validate() override;
    void store() override;

    EngraveToolpath* m_engraving;
    // Taken at construction, so cancelling leaves the toolpath's parameters as they were. It must
    // precede m_toolSettings, which is initialized from it.
    EngraveParameters m_parameters;
    /// For the tool dialog, whose depth per pass is the cut depth.
    ToolpathToolSettings m_toolSettings;

    DepthsGroup* m_depths = nullptr;
    QCheckBox* m_project = nullptr;
    QCheckBox* m_enableFill = nullptr;
    QLineEdit* m_fillStepover = nullptr;
    QLineEdit* m_angle = nullptr;
    QComboBox* m_fillType = nullptr;
    QCheckBox* m_bothWays = nullptr;
};
