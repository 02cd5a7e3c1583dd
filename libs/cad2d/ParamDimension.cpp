/*
 * Holds a length in millimetres and converts at the edges, in toString and in the setters for
 * display input. The unit is read from the context once, at construction. A typed plain number is
 * scaled here, while the result of an expression is stored as the context returns it.
 */
#include "cad2d/ParamDimension.h"

#include "foundation/Dimension.h"
#include "foundation/Str.h"

#include <cmath>

namespace Param {

// The order of the members matters: metric reads the context just moved in, and decimals reads
// metric. With metricDecimals 2, inches get 3 decimals.
Dimension::Dimension(ExpressionContextConstPtr expressionContext, double millimetres, unsigned metricDecimals)
    : context(std::move(expressionContext)), millimetres(millimetres), metric(context->metric),
      decimals(static_cast<int>(metricDecimals) + (metric ? 0 : 1))
{
}

QString Dimension::toString() const
{
    return QString::number(millimetres / millimetresPerUnit(), 'f', decimals);
}

bool Dimension::set(double newMillimetres)
{
    if (newMillimetres == millimetres)
        return false;
    millimetres = newMillimetres;
    return true;
}

bool Dimension::setDisplay(double displayValue)
{
    return set(displayValue * millimetresPerUnit());
}

bool Dimension::setText(const QString& text)
{
    const std::string entry = (text.endsWith('=') ? text.chopped(1) : text).toStdString();
    if (ExpressionContext::isRegularNumber(entry)) {
        const double length = kr::ParseNumber(trimmed(entry)) * millimetresPerUnit();
        // A number too large for a double is refused here, before it can replace the old length.
        return std::isfinite(length) && set(length);
    }
    bool ok = false;
    std::string ignored;
    const double length = context->evaluateValue(entry, ok, ignored);
    return ok && set(length);
}

double Dimension::millimetresPerUnit() const
{
    return metric ? 1.0 : kr::MillimetresPerInch;
}

} // namespace Param
