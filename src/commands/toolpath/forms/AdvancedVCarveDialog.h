#pragma once

#include "commands/toolpath/forms/ToolpathDialog.h"

class AdvancedVCarveToolpath;
class DepthsGroup;
class QCheckBox;

/// The settings of a V-carving and of the pocket tool that may clear its flat bottom.
class AdvancedVCarveDialog : public ToolpathDialog {
    Q_OBJECT

public:
    AdvancedVCarveDialog(QWidget* parent, CADDoc* doc, AdvancedVCarveToolpath* toolpath);

    /// Whether there is a pocket, and which part is cut first, can then not be changed.
    void hidePocketOptions();
    void hidePocketTool();

private:
    void addPocketTool();
    void addVeeTool();
    void addDepths();
    bool approvePocketTool(const vlTool& tool);
    void enablePocketFields();
    void showDepthMode();
    bool validate() override;
    bool validateTools();
    void store() override;

    AdvancedVCarveToolpath* m_carving;
    ToolpathToolSettings m_pocketSettings;
    /// Holds the depths of both tools.
    ToolpathToolSettings m_veeSettings;

    ToolSelectionComponent* m_pocketTool = nullptr;
    QCheckBox* m_pocketEnabled = nullptr;
    QCheckBox* m_pocketsFirst = nullptr;
    DepthsGroup* m_depths = nullptr;
    QCheckBox* m_inlay = nullptr;
};
