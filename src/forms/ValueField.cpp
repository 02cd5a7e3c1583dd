/*
 * Keeps a number at full precision beside the rounded text of its line edit. The two factories
 * store the formatting and the checks as functions, so setValue() and read() work alike for plain
 * numbers and lengths.
 */
#include "forms/ValueField.h"

#include "forms/FieldValues.h"

#include <QLineEdit>

ValueField ValueField::number(QLineEdit* edit, const QString& name, double minimum, double maximum, int decimals)
{
    ValueField field;
    field.m_edit = edit;
    field.m_format = [=](double value) { return formatNumber(value, decimals); };
    field.m_check = [=](double* value) { return checkRange(edit->window(), edit, value, minimum, maximum, name); };
    field.m_checkKept = [=](double value) {
        return checkValueRange(edit->window(), edit, value, minimum, maximum, name);
    };
    return field;
}

ValueField ValueField::length(QLineEdit* edit, const QString& name, const DimensionRange& range, bool metric,
                              const QString& unit)
{
    ValueField field;
    field.m_edit = edit;
    field.m_format = [=](double value) { return formatDimension(value, metric); };
    field.m_check = [=](double* value) {
        return checkDimensionRange(edit->window(), edit, value, metric, range, name, OutOfRange::Refuse, unit);
    };
    field.m_checkKept = [=](double value) {
        return checkDimensionValue(edit->window(), edit, value, metric, range, name, unit);
    };
    return field;
}

void ValueField::setValue(double value)
{
    m_value = value;
    writeText(m_edit, m_format(value));
    // read() relies on this flag to tell typing from text written here.
    m_edit->setModified(false);
}

bool ValueField::read()
{
    // The text is compared as well, because QLineEdit::setText() clears the modified flag.
    const bool edited = m_edit->isModified() || m_edit->text() != m_format(m_value);
    // If 1.23456 is shown as 1.23 and left alone, 1.23456 is checked and kept.
    if (!edited)
        return m_checkKept(m_value);
    // Reading into a local keeps the old value when the check fails.
    double typed = 0.0;
    if (!m_check(&typed))
        return false;
    m_value = typed;
    return true;
}
