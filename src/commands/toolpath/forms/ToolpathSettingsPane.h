#pragma once

#include "commands/framework/CadCommandUtils.h"
#include "commands/toolpath/controls/FieldReader.h"
#include "commands/toolpath/controls/ToolpathEditToolDialog.h"
#include "forms/SideForm.h"
#include "toolpaths/ToolpathSelection.h"

class DepthsGroup;
class QComboBox;
class ToolSelectionComponent;
class VectorsGroup;

/// What the side panes of toolpaths have in common: tool, vectors, depths, name, "Ok" and "Cancel".
///
/// A pane never touches a toolpath. Its command fills the public values, calls updateWidgets(), and reads them back
/// when the pane ends accepted.
class ToolpathSettingsPane : public SideForm {
    Q_OBJECT

public:
    QString toolpathName;
    ToolpathToolSettings toolSettings;
    ToolpathSelection selection;

    ToolDialogOptions& toolDialogOptions();
    void hideDepths();
    virtual void updateWidgets();

signals:
    void endPane(bool accepted);

protected:
    static constexpr int AngleDecimals = 1;

    /// Adds the groups down to the depths. The subclass adds its own, and then calls addNameAndButtons().
    ToolpathSettingsPane(const QString& title, CADDoc* doc, CadCommandUtils::Features features);
    void addAngle(FieldGrid* grid);
    QComboBox* addDirection(FieldGrid* grid, const QString& objectName);
    void addRamping();
    void addNameAndButtons();

    /// Reads the fields into the values, and stops with a message at the first that is wrong.
    virtual bool validate() = 0;
    // Each passes a field that is not in use.
    bool validateRamping();
    bool validateDepths();
    bool validateAngle();

    /// Neither hidden nor disabled.
    bool isInUse(const QWidget* widget) const;

    enum DirectionIndex { Climb, Conventional };

    CADDoc* m_doc;
    FieldReader m_read;
    ToolSelectionComponent* m_tool;
    QLineEdit* m_angle = nullptr;
    QGroupBox* m_rampBox = nullptr;

private:
    void accept();

    VectorsGroup* m_vectors;
    DepthsGroup* m_depths;
    QLineEdit* m_rampAngle = nullptr;
    QLineEdit* m_name = nullptr;
};
