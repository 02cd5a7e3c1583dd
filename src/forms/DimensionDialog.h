#pragma once

#include <QDialog>

class CADDoc;
class QLineEdit;

/// Asks for one length, which may be typed as an expression.
class DimensionDialog : public QDialog {
    Q_OBJECT

public:
    DimensionDialog(QWidget* parent, const CADDoc* doc, const QString& title, const QString& label, double millimetres);

    double millimetres() const { return m_millimetres; }

    /// Stays open, with a warning, when the text has no value.
    void accept() override;

private:
    const CADDoc* m_doc;
    QLineEdit* m_edit;
    double m_millimetres;
};
