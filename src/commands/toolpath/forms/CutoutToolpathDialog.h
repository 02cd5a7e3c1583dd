#pragma once

#include "commands/toolpath/forms/ToolpathDialog.h"
#include "toolpaths/kinds/CutoutToolpath.h"

class DepthsGroup;
class QCheckBox;
class QComboBox;

/// The settings of a cutout toolpath. It refuses no field: tab sizes are clamped, and the calculation reports the rest.
class CutoutToolpathDialog : public ToolpathDialog {
    Q_OBJECT

public:
    CutoutToolpathDialog(QWidget* parent, CADDoc* doc, CutoutToolpath* toolpath);

signals:
    /// The user has left the name field.
    void nameChanged(const QString& name);

private:
    void addTabs();
    void addSettings();
    int tabDecimals() const;
    void showTabs();
    void takeTabs();
    bool validate() override { return true; }
    void store() override;

    CutoutToolpath* m_cutout;
    CutoutParameters m_parameters;
    ToolpathToolSettings m_toolSettings;

    QCheckBox* m_flip;
    DepthsGroup* m_depths;
    QGroupBox* m_useTabs = nullptr;
    QLineEdit* m_tabWidth = nullptr;
    QLineEdit* m_tabHeight = nullptr;
    QComboBox* m_pathType = nullptr;
};
