/*
 * Writes the settings of a linear array into fields and reads them back. readFields() checks the
 * counts first and then the lengths, and emits parametersUpdated() when all of them hold. The
 * first field that fails ends the reading with false, so a listener gets a full set of values or
 * none.
 */
#include "commands/design/transform/LinearArrayForm.h"

#include "forms/ExpressionEventFilter.h"
#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"
#include "forms/Widgets.h"

#include <QRadioButton>

namespace {

constexpr DimensionRange StepRange{-3000.0, 3000.0, -120.0, 120.0};
constexpr int LargestCount = 3000;

/// 0 is taken for 1.
bool readCount(QLineEdit* field, const QString& name, int* count)
{
    // A 0 is rewritten as 1 in the field itself before the check, so the user sees the count that
    // is used. Other values, such as -2, go to the check as they are.
    if (evaluateField(field) && readDouble(field) == 0.0)
        writeInt(field, 1);
    return checkIntegerRange(field, 1, LargestCount, name, count);
}

} // namespace

// Members are initialized in the order of their declaration in the header, so each group of fields
// has to be declared before the fields that are added to it.
LinearArrayForm::LinearArrayForm(const CADDoc* doc, const LinearArraySettings& settings)
    : ArrayForm(tr("Linear Array")), m_countFields(addFields(tr("Items"))),
      m_columns(m_countFields->addInteger(tr("Columns"), "numX", doc)),
      m_rows(m_countFields->addInteger(tr("Rows"), "numY", doc)), m_spacingFields(addFields(tr("Spacing"))),
      m_centers(addChoice(m_spacingFields, named<QRadioButton>("centers", tr("Centers")),
                          named<QRadioButton>("gap", tr("Gap")), !settings.gap)),
      m_spacingX(m_spacingFields, tr("X Spacing"), "spacingX", doc, StepRange),
      m_spacingY(m_spacingFields, tr("Y Spacing"), "spacingY", doc, StepRange),
      m_offsetFields(addFields(tr("Offsets"))), m_offsetX(m_offsetFields, tr("Row Offset"), "offsetX", doc, StepRange),
      m_offsetY(m_offsetFields, tr("Column Offset"), "offsetY", doc, StepRange)
{
    setObjectName("LinearArrayForm");
    writeInt(m_columns, settings.numX);
    writeInt(m_rows, settings.numY);
    m_spacingX.setValue(settings.spacingX);
    m_spacingY.setValue(settings.spacingY);
    m_offsetX.setValue(settings.offsetX);
    m_offsetY.setValue(settings.offsetY);
    addOutputOptions(settings.output);
}

bool LinearArrayForm::readFields()
{
    LinearArraySettings read;
    if (!readCount(m_columns, tr("Columns"), &read.numX) || !readCount(m_rows, tr("Rows"), &read.numY) ||
        !m_spacingX.read() || !m_spacingY.read() || !m_offsetX.read() || !m_offsetY.read())
        return false;

    read.spacingX = m_spacingX.value();
    read.spacingY = m_spacingY.value();
    read.offsetX = m_offsetX.value();
    read.offsetY = m_offsetY.value();
    // The two buttons are one choice, so gap is the opposite of the centers button.
    read.gap = !m_centers->isChecked();
    read.output = output();
    emit parametersUpdated(read);
    return true;
}
