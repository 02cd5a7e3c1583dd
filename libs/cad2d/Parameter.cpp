/*
 * Keeps a length as text together with the value last worked out from it. Plain numbers are parsed
 * here as millimetres whatever the context's unit, and other text goes to the context. After
 * setString the value is 0 and not valid until toValue or an evaluate overload runs, whereas
 * setValue makes it valid at once.
 */
#include "cad2d/Parameter.h"

#include "foundation/Dimension.h"
#include "foundation/Str.h"

#include <fmt/format.h>

#include <cmath>

namespace {

// Rounds to three decimals. Parameter(1.23456) thus holds the text "1.235" beside the full value,
// and the next evaluation replaces the value by 1.235.
std::string numberText(double value)
{
    return fmt::format("{:0.3f}", value);
}

/// A plain number may be surrounded by any white space, but ParseNumber skips only blanks.
double plainNumber(const std::string& text)
{
    return kr::ParseNumber(trimmed(text));
}

} // namespace

Parameter::Parameter(double millimetres) : text(numberText(millimetres)), value(millimetres), valid(true) {}

Parameter::Parameter(std::string storedText) : text(std::move(storedText)) {}

void Parameter::setValue(double millimetres)
{
    *this = Parameter(millimetres);
}

void Parameter::setString(std::string storedText)
{
    *this = Parameter(std::move(storedText));
}

std::string Parameter::toEditString(bool metric) const
{
    if (metric || !ExpressionContext::isRegularNumber(text))
        return text;
    // The stored text "25.4" is shown as "1.000" in inches.
    return numberText(plainNumber(text) / kr::MillimetresPerInch);
}

bool Parameter::fromEditString(const ExpressionContextConstPtr& context, const std::string& editText)
{
    if (!ExpressionContext::isRegularNumber(editText)) {
        setString(editText);
        return true;
    }
    // The unit counts only at this moment: the stored text is in millimetres, so a later change of
    // display unit does not alter the length.
    const double millimetres = plainNumber(editText) * (context->metric ? 1.0 : kr::MillimetresPerInch);
    setValue(millimetres);
    // Its text is then "inf", which never evaluates.
    if (!std::isfinite(millimetres))
        setString(text);
    return true;
}

double Parameter::toValue(const ExpressionContextConstPtr& context, bool& ok, std::string& error)
{
    if (ExpressionContext::isRegularNumber(text)) {
        evaluatePlainNumber(error);
    } else {
        // On failure `value` keeps its earlier content, which is still returned, so callers must
        // look at `ok` first.
        const double result = context->evaluateValue(text, valid, error);
        if (valid)
            value = result;
    }
    ok = valid;
    return value;
}

bool Parameter::evaluate(const ExpressionContextConstPtr& context, std::string& error)
{
    if (ExpressionContext::isRegularNumber(text))
        return evaluatePlainNumber(error);
    valid = context->evaluate(text, value, error);
    return valid;
}

bool Parameter::evaluate(const ExpressionContextConstPtr& context, double& out, std::string& error)
{
    // On failure `out` stays as the caller set it.
    if (!evaluate(context, error))
        return false;
    out = value;
    return true;
}

bool Parameter::evaluate(const ExpressionContextConstPtr& context)
{
    std::string ignored;
    return evaluate(context, ignored);
}

bool Parameter::evaluatePlainNumber(std::string& error)
{
    const double number = plainNumber(text);
    // Text with too many digits for a double can look like a regular number and still not be
    // finite, so this is checked after parsing.
    valid = std::isfinite(number);
    error = valid ? "" : ExpressionContext::NotFiniteMessage;
    if (valid)
        value = number;
    return valid;
}
