#pragma once

#include <QGridLayout>
#include <QStringList>

class CADDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

/// A layout of rows that read "caption, field, unit". Each add function appends a row and returns its field,
/// which has the given object name.
class FieldGrid : public QGridLayout {
    Q_OBJECT

public:
    explicit FieldGrid(QWidget* parent = nullptr);

    /// Takes expressions over the document's variables. Its unit label is named `objectName` + "Units".
    QLineEdit* addLength(const QString& caption, const QString& objectName, const CADDoc* doc);
    QLineEdit* addNumber(const QString& caption, const QString& objectName, const CADDoc* doc,
                         const QString& unit = {});
    QLineEdit* addInteger(const QString& caption, const QString& objectName, const CADDoc* doc,
                          const QString& unit = {});
    QLineEdit* addText(const QString& caption, const QString& objectName);
    QComboBox* addCombo(const QString& caption, const QString& objectName, const QStringList& items = {});
    /// For a value that is only shown.
    QLabel* addValue(const QString& caption, const QString& objectName);
    QCheckBox* addCheckBox(const QString& text, const QString& objectName);

    /// Without a unit the field takes that column too.
    void addRow(const QString& caption, QWidget* field, const QString& unit = {});
    void addFullRow(QWidget* widget);

    /// The labels beside a field; null where it has none.
    QLabel* captionOf(const QWidget* field) const;
    QLabel* unitOf(const QWidget* field) const;
    /// Shows or hides a field together with its labels.
    void setRowVisible(QWidget* field, bool visible);
    void setRowEnabled(QWidget* field, bool enabled);

private:
    QLabel* labelBeside(const QWidget* field, int column) const;

    int m_rows = 0;
};
