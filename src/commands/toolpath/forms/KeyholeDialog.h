/*
 * Declares the hole form extended by an angle and a length.
 */
#pragma once

#include "commands/toolpath/forms/HoleDialog.h"

class KeyholeToolpath;

/// The settings of a keyhole toolpath.
class KeyholeDialog : public HoleDialog {
    Q_OBJECT

public:
    KeyholeDialog(QWidget* parent, CADDoc* doc, KeyholeToolpath* toolpath);

private:
    bool validate() override;
    void store() override;

    KeyholeToolpath* m_keyhole;
    // Working copies, changed by validate and written to the toolpath only by store.
    double m_angle;
    double m_length;
    QLineEdit* m_angleEdit;
    QLineEdit* m_lengthEdit;
};
