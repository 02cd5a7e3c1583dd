#pragma once

#include <QDialog>

class CADDoc;
class QCheckBox;
class QLineEdit;

/// Asks for the grid's spacing and whether it is shown, starting from the document's.
class SetGridDialog : public QDialog {
    Q_OBJECT

public:
    SetGridDialog(QWidget* parent, const CADDoc* doc);

    /// In millimetres.
    double spacing() const { return m_spacing; }
    bool showGrid() const;

    /// Stays open while the spacing is out of range.
    void accept() override;

private:
    bool m_metric;
    double m_spacing;
    QLineEdit* m_spacingEdit;
    QCheckBox* m_showGrid;
};
