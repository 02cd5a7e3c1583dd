#pragma once

#include "forms/FieldChecks.h"

#include <functional>

/// A line edit with its limits and the number behind it. The number keeps all its decimals for as long as the user
/// leaves the rounded text alone, so that editing one field never nudges what another stands for; the limits then
/// apply to that number, not to its rounded text.
class ValueField {
public:
    ValueField() = default;
    /// `name` is what messages call the field.
    static ValueField number(QLineEdit* edit, const QString& name, double minimum, double maximum, int decimals);
    /// `unit` names the unit in messages, when that is not a plain length's.
    static ValueField length(QLineEdit* edit, const QString& name, const DimensionRange& range, bool metric,
                             const QString& unit = {});

    QLineEdit* edit() const { return m_edit; }
    double value() const { return m_value; }
    /// Never looks like an edit.
    void setValue(double value);
    /// Takes the value from the text. False, after telling the user, when that is out of range.
    bool read();

private:
    QLineEdit* m_edit = nullptr;
    std::function<QString(double)> m_format;
    std::function<bool(double*)> m_check;
    std::function<bool(double)> m_checkKept;
    double m_value = 0.0;
};
