#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

/// Asks for the name of a toolpath's copy, and whether the copy is to machine the selected vectors instead.
class DuplicateToolpathDialog : public QDialog {
    Q_OBJECT

public:
    explicit DuplicateToolpathDialog(QWidget* parent);

    void setValues(const QString& name, bool useSelected);
    void setUseSelectedEnabled(bool enabled);
    QString toolpathName() const;
    bool useSelectedVectors() const;

private:
    QLineEdit* m_name;
    QCheckBox* m_useSelected;
    QLabel* m_useSelectedLabel;
};
