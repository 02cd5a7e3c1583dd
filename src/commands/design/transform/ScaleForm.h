#pragma once

#include "forms/LengthField.h"
#include "forms/TransformForm.h"

#include <QSizeF>

class QCheckBox;

/// The size of the selection, to be typed over, and a factor to scale it by.
class ScaleForm : public TransformForm {
    Q_OBJECT

public:
    explicit ScaleForm(const CADDoc* doc);

    /// Shows the size, in millimetres, and a factor of 1, and disables Apply.
    void loadValues(const QSizeF& current);

signals:
    /// A size typed for a side of no length gives a factor that is not finite.
    void applyScale(double sx, double sy);

private:
    void readSize(Qt::Orientation side);
    void readFactor();

    QSizeF m_current;
    FieldGrid* m_sizeFields;
    LengthField m_width;
    LengthField m_height;
    QCheckBox* m_proportional;
    QLineEdit* m_factor;
};
