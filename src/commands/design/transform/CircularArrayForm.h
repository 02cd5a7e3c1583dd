#pragma once

#include "commands/design/transform/ArrayForm.h"
#include "forms/LengthField.h"

/// The centre of a circular array, its number of items and how far around they reach.
class CircularArrayForm : public ArrayForm {
    Q_OBJECT

public:
    CircularArrayForm(const CADDoc* doc, const CircularArraySettings& settings);

    /// For a centre picked in the view.
    void onNewCenter(const QPointF& center);
    bool readFields() override;

signals:
    void parametersUpdated(const CircularArraySettings& settings);

private:
    CircularArraySettings m_settings;
    FieldGrid* m_centerFields;
    LengthField m_x;
    LengthField m_y;
    QLineEdit* m_num;
    QRadioButton* m_fullCircle;
    QLineEdit* m_angle;
    QCheckBox* m_rotateItems;
};
