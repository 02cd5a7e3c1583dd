#pragma once

#include <QDialog>

class CADDoc;
class QLabel;
class QLineEdit;

/// Asks below what circumference or area a vector counts as small.
class SelectSmallRegionsDialog : public QDialog {
    Q_OBJECT

public:
    /// Millimetres and square millimetres. An inch document shows inches and square inches.
    struct Limits {
        double circumference = 0.0;
        double area = 0.0;
    };

    static Limits defaultValues(bool metric);

    SelectSmallRegionsDialog(QWidget* parent, const CADDoc* doc);

    /// Takes the defaults when neither limit is above 0.
    void setValues(const Limits& limits);
    Limits values() const { return m_limits; }
    /// The note that only the selection will be examined.
    void setNoteVisible(bool visible);

    /// Stays open while a field is out of range.
    void accept() override;

private:
    const bool m_metric;
    Limits m_limits;
    QLabel* m_note;
    QLineEdit* m_circumference;
    QLineEdit* m_area;
};
