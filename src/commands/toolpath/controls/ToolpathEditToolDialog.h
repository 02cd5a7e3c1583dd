#pragma once

#include "toolpaths/ToolpathToolSettings.h"

#include <QDialog>

class CADDoc;
class FieldGrid;
class QLabel;
class QLineEdit;

/// What a kind of toolpath asks of the tool dialog. A value that is not shown is not checked.
struct ToolDialogOptions {
    bool showStepover = true;
    bool showDepthPerPass = true;
    bool allowZeroRpm = false;
    bool requiresVCutter = false;
};

/// "Edit Tool": chooses the tool of a toolpath and sets its stepover, depth per pass, feeds and speed, on a copy.
class ToolpathEditToolDialog : public QDialog {
    Q_OBJECT

public:
    ToolpathEditToolDialog(QWidget* parent, CADDoc* doc, const ToolpathToolSettings& settings,
                           const ToolDialogOptions& options);

    /// Complete once the dialog has been accepted.
    const ToolpathToolSettings& getValues() const { return m_settings; }

    /// Stays open when it is accepted with a value out of range.
    void done(int result) override;

private:
    QWidget* makeToolGroup();
    QWidget* makeCuttingGroup();
    QWidget* makeSpeedsGroup();
    QLineEdit* addMeasure(FieldGrid* grid, const QString& caption, const QString& objectName);
    void updateWidgets();
    void selectTool();
    bool validate();

    CADDoc* m_doc;
    ToolpathToolSettings m_settings;
    ToolDialogOptions m_options;

    QLabel* m_toolLabel = nullptr;
    QLineEdit* m_stepover = nullptr;
    QLineEdit* m_stepDown = nullptr;
    QLineEdit* m_plungeRate = nullptr;
    QLineEdit* m_feedRate = nullptr;
    QLineEdit* m_rpm = nullptr;
};
