#pragma once

#include "commands/design/transform/ArrayForm.h"
#include "forms/LengthField.h"

/// The columns and rows of a linear array, and the steps between them.
class LinearArrayForm : public ArrayForm {
    Q_OBJECT

public:
    LinearArrayForm(const CADDoc* doc, const LinearArraySettings& settings);

    bool readFields() override;

signals:
    void parametersUpdated(const LinearArraySettings& settings);

private:
    FieldGrid* m_countFields;
    QLineEdit* m_columns;
    QLineEdit* m_rows;
    FieldGrid* m_spacingFields;
    QRadioButton* m_centers;
    LengthField m_spacingX;
    LengthField m_spacingY;
    FieldGrid* m_offsetFields;
    LengthField m_offsetX;
    LengthField m_offsetY;
};
