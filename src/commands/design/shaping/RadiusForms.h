#pragma once

// The side forms of the two commands that round corners.

#include "forms/SideForm.h"

class CADDoc;
class QCheckBox;
class QLineEdit;

/// A radius, a line that tells how much it applies to, and OK and Cancel.
class RadiusForm : public SideForm {
    Q_OBJECT

public:
    /// What a first run proposes, in millimetres: a round figure in the document's units.
    static double defaultRadius(const CADDoc* doc);

    void setRadius(double millimetres);
    /// As OK: refuses a radius that is out of range.
    void accept();

signals:
    /// The field holds a new radius, in millimetres, that passed its range check.
    void parametersUpdated(double radius);
    void doneClicked();
    void cancelClicked();

protected:
    /// `instruction` may be empty.
    RadiusForm(const QString& title, const QString& instruction, const CADDoc* doc);

    FieldGrid* fields() const { return m_fields; }
    void showCount(const QString& text);

private:
    bool readRadius();

    const bool m_displayMM;
    double m_radius = 0.0;
    FieldGrid* m_fields;
    QLineEdit* m_radiusField;
    QLabel* m_count;
};

/// For rounding single corners.
class FilletForm : public RadiusForm {
    Q_OBJECT

public:
    explicit FilletForm(const CADDoc* doc);

    void onNumberOfNodesChanged(int corners);
};

/// For rounding all corners at once.
class FilletAllForm : public RadiusForm {
    Q_OBJECT

public:
    explicit FilletAllForm(const CADDoc* doc);

    void onNumberOfNodesChanged(int vectors);
    bool replaceChecked() const;

private:
    QCheckBox* m_replace;
};
