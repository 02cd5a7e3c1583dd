#pragma once

#include "editing/Arrays.h"
#include "forms/SideForm.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

/// What the forms of the two arrays share: the options for the output, a hint, OK and Cancel.
class ArrayForm : public SideForm {
    Q_OBJECT

public:
    /// Shows or hides the hint that there is nothing to copy.
    void selectedNumberChanged(bool nothingSelected);
    /// Takes in all fields and announces them. False, after a message, when one is not valid.
    virtual bool readFields() = 0;

signals:
    void doneClicked();
    void cancelClicked();

protected:
    explicit ArrayForm(const QString& title);

    /// Two radio buttons in a row of `fields`. Returns the first.
    QRadioButton* addChoice(FieldGrid* fields, QRadioButton* first, QRadioButton* second, bool firstChosen);
    /// Ends the form. From then on, finishing a field or clicking a choice reads the fields.
    void addOutputOptions(const ArrayOutput& output);
    ArrayOutput output() const;

private:
    QLabel* m_hint = nullptr;
    QCheckBox* m_groupOutput = nullptr;
    QCheckBox* m_linkToolpaths = nullptr;
};
