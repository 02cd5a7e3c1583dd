/*
 * Takes a centre and an angle from the user and reports them through signals. A new centre is
 * emitted by itself, while a new angle sends the centre first and then apply(), so the receiver
 * has the centre shown in the fields before it turns anything.
 */
#include "commands/design/transform/RotateForm.h"

#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"

RotateForm::RotateForm(const CADDoc* doc)
    : TransformForm(tr("Rotate")), m_centerFields(addFields(tr("Center of Rotation"))),
      m_x(m_centerFields, tr("X"), "centerX", doc, CoordinateRange),
      m_y(m_centerFields, tr("Y"), "centerY", doc, CoordinateRange),
      m_angle(addFields(tr("Rotation"))->addNumber(tr("Angle"), "angle", doc, tr("degrees")))
{
    setObjectName("RotateForm");
    addText(tr("Positive angles turn counter-clockwise. You can also drag the selection, or its center mark."));
    for (QLineEdit* field : {m_x.edit(), m_y.edit()})
        watch(field, [this] { readCenter(); });
    watch(m_angle, [this] { readAngle(); });
}

void RotateForm::setCenter(const QPointF& center)
{
    m_x.setValue(center.x());
    m_y.setValue(center.y());
    setNotChanged();
}

void RotateForm::resetAngle()
{
    writeDouble(m_angle, 0.0);
    setNotChanged();
}

bool RotateForm::readCenter()
{
    if (!m_x.read() || !m_y.read())
        return false;
    setNotChanged();
    emit centerChanged({m_x.value(), m_y.value()});
    return true;
}

void RotateForm::readAngle()
{
    double degrees = 0.0;
    // The angle is checked first, so a bad one leaves the centre unsent.
    if (!checkRange(this, m_angle, &degrees, -360.0, 360.0, tr("Angle")) || !readCenter())
        return;
    // The angle is already held in degrees, so the field can return to 0 before the signal: 90
    // emits 90 and leaves 0 on show.
    resetAngle();
    if (degrees != 0.0)
        emit apply(degrees);
}
