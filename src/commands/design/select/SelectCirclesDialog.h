#pragma once

#include "forms/LengthField.h"

#include <QDialog>

/// Asks for the diameters, in millimetres, between which circles are to be selected.
class SelectCirclesDialog : public QDialog {
    Q_OBJECT

public:
    SelectCirclesDialog(QWidget* parent, const CADDoc* doc);

    void setValues(double minimum, double maximum);
    /// As entered: the minimum may be the larger.
    double minimum() const { return m_minimum.value(); }
    double maximum() const { return m_maximum.value(); }

    /// Stays open while a field is out of range.
    void accept() override;

private:
    FieldGrid* m_fields;
    LengthField m_minimum;
    LengthField m_maximum;
};
