#pragma once

#include <QString>

#include <functional>
#include <vector>

class QAbstractButton;
class QLineEdit;

/// The fields of a form, each tied to the variable that it edits. Widgets and variables must outlive it.
class ValidateForm {
public:
    struct LinkedField {
        std::function<void()> toWidget;
        std::function<void()> fromWidget;
        /// Reads the widget with its range check; empty when any value will do.
        std::function<bool()> check;
    };

    void add(LinkedField field) { m_fields.push_back(std::move(field)); }

    void toWidgets() const;
    /// Reads every widget without a message.
    void fromWidgets() const;
    /// Reads the widgets in order, and stops with a message at the first that is out of range.
    bool validate() const;

private:
    std::vector<LinkedField> m_fields;
};

ValidateForm::LinkedField makeCheckBoxLink(QAbstractButton* button, bool* value);
ValidateForm::LinkedField makeLineEditLink(QLineEdit* edit, double* value, double minimum, double maximum,
                                           const QString& name);
