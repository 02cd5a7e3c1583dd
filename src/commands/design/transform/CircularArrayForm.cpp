/*
 * Lets the user type or pick the centre of a circular array and set its items, and hands out the
 * settings only as a complete, valid set. Typed values, clicked choices and a centre from the view
 * all pass through readFields(), which emits parametersUpdated once everything has been accepted.
 */
#include "commands/design/transform/CircularArrayForm.h"

#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"
#include "forms/Widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace {

constexpr DimensionRange CenterRange{-4000.0, 4000.0, -160.0, 160.0};
constexpr int FewestItems = 2;
constexpr int MostItems = 1000;

} // namespace

CircularArrayForm::CircularArrayForm(const CADDoc* doc, const CircularArraySettings& settings)
    : ArrayForm(tr("Circular Array")), m_settings(settings), m_centerFields(addFields(tr("Center"))),
      m_x(m_centerFields, tr("X"), "centerX", doc, CenterRange),
      m_y(m_centerFields, tr("Y"), "centerY", doc, CenterRange)
{
    setObjectName("CircularArrayForm");
    m_centerFields->addFullRow(new QLabel(tr("Or click in the design to place it.")));
    m_x.setValue(settings.center.x());
    m_y.setValue(settings.center.y());

    FieldGrid* items = addFields(tr("Items"));
    m_num = items->addInteger(tr("Number of Items"), "num", doc);
    m_fullCircle = addChoice(items, named<QRadioButton>("fullCircle", tr("Full Circle")),
                             named<QRadioButton>("arc", tr("Arc")), settings.fullCircle);
    m_angle = items->addNumber(tr("Angle"), "angle", doc, tr("degrees"));
    m_rotateItems = items->addCheckBox(tr("Rotate Individual Items"), "rotateItems");
    writeInt(m_num, settings.num);
    writeDouble(m_angle, settings.angle);
    m_rotateItems->setChecked(settings.rotateItems);

    // Set by hand because the choice was checked before the connection below existed, so its
    // toggled signal has already passed.
    m_angle->setDisabled(settings.fullCircle);
    connect(m_fullCircle, &QRadioButton::toggled, m_angle, &QLineEdit::setDisabled);
    addOutputOptions(settings.output);
}

void CircularArrayForm::onNewCenter(const QPointF& center)
{
    m_x.setValue(center.x());
    m_y.setValue(center.y());
    // A picked centre takes effect only if the other fields are valid too.
    readFields();
}

bool CircularArrayForm::readFields()
{
    // Reads into a copy, so a field that fails leaves m_settings as it was.
    CircularArraySettings read = m_settings;
    read.fullCircle = m_fullCircle->isChecked();
    // A full circle skips the angle check, and the copy then keeps the last accepted angle.
    if (!checkIntegerRange(m_num, 1, MostItems, tr("Number of Items"), &read.num) ||
        !(read.fullCircle || checkRange(this, m_angle, &read.angle, -360.0, 360.0, tr("Angle"))) || !m_x.read() ||
        !m_y.read())
        return false;

    // A typed 1 passes the check above, becomes 2 here and is shown as 2 in the field.
    read.num = std::max(read.num, FewestItems);
    writeInt(m_num, read.num);
    read.center = {m_x.value(), m_y.value()};
    read.rotateItems = m_rotateItems->isChecked();
    read.output = output();
    m_settings = read;
    emit parametersUpdated(read);
    return true;
}
