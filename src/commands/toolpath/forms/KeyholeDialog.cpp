/*
 * Extends the hole form with the angle and length of a keyhole. Both start as copies from the
 * toolpath, are read back by validate and reach the toolpath in store together with the tool
 * settings.
 */
#include "commands/toolpath/forms/KeyholeDialog.h"

#include "document/CADDoc.h"
#include "forms/FieldGrid.h"
#include "toolpaths/kinds/KeyholeToolpath.h"

#include <QLabel>

namespace {

constexpr DimensionRange LengthRange{0.01, 150.0, 0.001, 6.0};
constexpr double FullTurn = 360.0;

} // namespace

// The angle row comes above the length row because m_angleEdit is declared before m_lengthEdit;
// the order in this list has no effect.
KeyholeDialog::KeyholeDialog(QWidget* parent, CADDoc* doc, KeyholeToolpath* toolpath)
    : HoleDialog(parent, doc, toolpath, tr("Keyhole Toolpath")), m_keyhole(toolpath), m_angle(toolpath->keyholeAngle()),
      m_length(toolpath->length()), m_angleEdit(parameters()->addNumber(tr("Angle"), "angle", doc, tr("Degrees"))),
      m_lengthEdit(parameters()->addLength(tr("Length"), "length", doc))
{
    setObjectName("KeyholeDialog");
    addName(parameters(), tr("Name"));
    auto* note = new QLabel(tr("NOTE: Simulation does not support undercuts.  The 3D preview will not show a keyhole"));
    note->setWordWrap(true);
    addGroup(note);
    addButtons();

    writeDouble(m_angleEdit, m_angle);
    writeDimension(m_lengthEdit, m_length, doc->displayMM());
}

bool KeyholeDialog::validate()
{
    // A full turn is allowed either way, so -90 and 270 are both accepted, while 400 is refused.
    return validateDepths() && m_read.length(m_lengthEdit, m_length, LengthRange, tr("Length")) &&
           m_read.number(m_angleEdit, m_angle, -FullTurn, FullTurn, tr("angle"));
}

void KeyholeDialog::store()
{
    m_keyhole->setToolSettings(m_settings);
    m_keyhole->setKeyholeAngle(m_angle);
    m_keyhole->setLength(m_length);
}
