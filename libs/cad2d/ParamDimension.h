#pragma once

#include "foundation/ExpressionContext.h"

#include <QString>

namespace Param {

/// The length behind one field of a command's form: millimetres inside, display units outside. The setters return
/// whether the value changed.
class Dimension {
public:
    /// Inches are shown with one decimal more.
    Dimension(ExpressionContextConstPtr expressionContext, double millimetres, unsigned metricDecimals);

    bool isMetric() const { return metric; }
    double value() const { return millimetres; }
    QString toString() const;

    bool set(double newMillimetres);
    bool setDisplay(double displayValue);
    /// Takes a number or an expression, with or without a closing '='. A bad text changes nothing.
    bool setText(const QString& text);

private:
    double millimetresPerUnit() const;

    ExpressionContextConstPtr context;
    double millimetres;
    bool metric;
    int decimals;
};

} // namespace Param
