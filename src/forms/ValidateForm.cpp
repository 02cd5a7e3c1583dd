/*
 * Moves values between widgets and variables through small linked functions. The links run in the
 * order in which they were added. The two functions at the end build them for check boxes and for
 * number fields.
 */
#include "forms/ValidateForm.h"

#include "forms/FieldChecks.h"
#include "forms/FieldValues.h"

#include <QAbstractButton>
#include <QLineEdit>

void ValidateForm::toWidgets() const
{
    for (const LinkedField& field : m_fields)
        field.toWidget();
}

void ValidateForm::fromWidgets() const
{
    for (const LinkedField& field : m_fields)
        field.fromWidget();
}

bool ValidateForm::validate() const
{
    // Stopping at a failed check undoes nothing: fields read before it keep their new values.
    for (const LinkedField& field : m_fields) {
        if (!field.check)
            field.fromWidget();
        else if (!field.check())
            return false;
    }
    return true;
}

ValidateForm::LinkedField makeCheckBoxLink(QAbstractButton* button, bool* value)
{
    // The empty check makes validate() read the box with fromWidget(), since both states are
    // valid.
    return {[=] { button->setChecked(*value); }, [=] { *value = button->isChecked(); }, {}};
}

ValidateForm::LinkedField makeLineEditLink(QLineEdit* edit, double* value, double minimum, double maximum,
                                           const QString& name)
{
    return {[=] { writeDouble(edit, *value); }, [=] { *value = readDouble(edit); },
            [=] { return checkRange(edit, edit, value, minimum, maximum, name); }};
}
