#pragma once

#include "commands/toolpath/forms/ToolpathSettingsPane.h"

class QCheckBox;

/// The pane of the contour, facing, texture and 3-D toolpaths. Each command hides what its kind does not use; a hidden
/// field is not read. Lengths are millimetres.
class EditToolpathPane : public ToolpathSettingsPane {
    Q_OBJECT

public:
    EditToolpathPane(const QString& title, CADDoc* doc);

    /// A ContourParameters::Side.
    int offsetDirection = 1;
    bool climb = true;
    double tabWidth = 6.0;
    double tabHeight = 6.0;
    bool ignoreTabs = false;

    double minLength = 1.0;
    double maxLength = 10.0;
    // Per cent.
    double stepoverVariation = 0.0;
    double minOverlap = 10.0;
    double maxOverlap = 25.0;

    void hideAngle();
    /// Also forbids a negative stock to leave.
    void hideOffset();
    void hideTabs();
    void hideStockToLeave();
    /// The stepover is one of them.
    void hideTextureSettings();
    void showDirection();
    void showRamping();

    void updateWidgets() override;

signals:
    void offsetDirectionChanged(int direction);

private:
    void addSettings();
    void addTabs();
    void takeOffsetChoice();
    void enableOffsetFields();

    bool validate() override;
    bool validateTexture();
    bool validateStockToLeave();
    bool validateTabs();

    bool m_offsetHidden = false;
    FieldGrid* m_settings = nullptr;
    QLineEdit* m_stepover = nullptr;
    QLineEdit* m_stepoverVariation = nullptr;
    QLineEdit* m_minLength = nullptr;
    QLineEdit* m_maxLength = nullptr;
    QLineEdit* m_minOverlap = nullptr;
    QLineEdit* m_maxOverlap = nullptr;
    QComboBox* m_offset = nullptr;
    QLineEdit* m_stockToLeave = nullptr;
    QComboBox* m_direction = nullptr;
    QWidget* m_tabBox = nullptr;
    QLineEdit* m_tabWidth = nullptr;
    QLineEdit* m_tabHeight = nullptr;
    QCheckBox* m_ignoreTabs = nullptr;
};
