#pragma once

#include "forms/FieldChecks.h"
#include "forms/FieldValues.h"

class CADDoc;

/// The range checks of the toolpath forms, in the units of a document.
///
/// A field shows its value rounded. One that still reads as it was written leaves the value as it is, so that opening
/// a form and accepting it changes no cut and records no undo step.
class FieldReader {
public:
    explicit FieldReader(const CADDoc* doc) : m_doc(doc) {}

    bool number(QLineEdit* edit, double& value, double minimum, double maximum, const QString& name,
                int decimals = DefaultDecimals) const;
    bool length(QLineEdit* edit, double& millimetres, const DimensionRange& range, const QString& name) const;
    /// For a length or a rate whose limits are the same in both units.
    bool measure(QLineEdit* edit, double& millimetres, double minMM, double maxMM, const QString& name,
                 int decimals = DefaultDecimals) const;
    /// An expression stays an expression. On success the depth has been evaluated.
    bool depth(QLineEdit* edit, Parameter& depth, const DimensionRange& range, const QString& name) const;
    bool depth(QLineEdit* edit, Parameter& depth, double minMM, double maxMM, const QString& name) const;

    // Without a check. A length that is no number is left as it was.

    void anyLength(QLineEdit* edit, double& millimetres, int decimals) const;
    void anyDepth(const QLineEdit* edit, Parameter& depth) const;

private:
    const CADDoc* m_doc;
};
