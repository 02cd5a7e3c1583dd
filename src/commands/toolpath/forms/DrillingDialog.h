/*
 * Declares the hole form extended by a drill type and the peck distance that depends on it.
 */
#pragma once

#include "commands/toolpath/forms/HoleDialog.h"

class DrillingToolpath;
class QComboBox;

/// The settings of a drilling toolpath.
class DrillingDialog : public HoleDialog {
    Q_OBJECT

public:
    DrillingDialog(QWidget* parent, CADDoc* doc, DrillingToolpath* toolpath);

private:
    bool pecks() const;
    void showPeckDistance(double millimetres);
    bool validate() override;
    void store() override;

    DrillingToolpath* m_drilling;
    // Millimetres, whatever unit the field displays.
    double m_peckDistance = 0.0;
    QComboBox* m_drillType;
    QLineEdit* m_peckEdit;
};
