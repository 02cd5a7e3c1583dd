#pragma once

#include "forms/FieldChecks.h"

class CADDoc;
class FieldGrid;

/// A row of a form that edits a length within limits. The value keeps the decimals that the field does not show for as
/// long as the user leaves the text alone, so that editing one field never nudges what another stands for.
class LengthField {
public:
    /// Appends the row. Messages call the field by its caption.
    LengthField(FieldGrid* grid, const QString& caption, const QString& objectName, const CADDoc* doc,
                const DimensionRange& range);

    QLineEdit* edit() const { return m_edit; }
    /// In millimetres, as last set or read.
    double value() const { return m_value; }
    void setValue(double millimetres);
    /// False, after a message, when the text is no number or out of range.
    bool read();

private:
    QLineEdit* m_edit;
    QString m_caption;
    DimensionRange m_range;
    bool m_metric;
    double m_value = 0.0;
};
