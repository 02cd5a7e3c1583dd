#pragma once

#include "forms/LengthField.h"
#include "forms/TransformForm.h"

#include <QPointF>

/// The centre of rotation, and an angle to turn by.
class RotateForm : public TransformForm {
    Q_OBJECT

public:
    explicit RotateForm(const CADDoc* doc);

    void setCenter(const QPointF& center);
    /// Shows an angle of 0 and disables Apply.
    void resetAngle();

signals:
    /// Counter-clockwise, and never 0.
    void apply(double degrees);
    void centerChanged(const QPointF& center);

private:
    bool readCenter();
    void readAngle();

    FieldGrid* m_centerFields;
    LengthField m_x;
    LengthField m_y;
    QLineEdit* m_angle;
};
