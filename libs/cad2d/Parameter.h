#pragma once

#include "foundation/ExpressionContext.h"

#include <string>

/// A stored length as the user gave it: either a plain number, kept in millimetres, or an expression, kept verbatim
/// and read in the units of the context that evaluates it.
class Parameter {
public:
    Parameter() : Parameter(0.0) {}
    explicit Parameter(double millimetres);
    /// Not valid until it is evaluated.
    explicit Parameter(std::string storedText);

    void setValue(double millimetres);
    void setString(std::string storedText);
    const std::string& getString() const { return text; }

    /// The text for an edit field: a plain number in display units, an expression as it is.
    std::string toEditString(bool metric) const;
    /// The reverse of toEditString. Always true: a bad text shows when it is evaluated.
    bool fromEditString(const ExpressionContextConstPtr& context, const std::string& editText);

    // Each brings `value` and `valid` up to date. They differ in how they word a syntax error: toValue as
    // ExpressionContext::evaluateValue does, the others as ExpressionContext::evaluate.
    double toValue(const ExpressionContextConstPtr& context, bool& ok, std::string& error);
    bool evaluate(const ExpressionContextConstPtr& context, std::string& error);
    bool evaluate(const ExpressionContextConstPtr& context, double& out, std::string& error);
    bool evaluate(const ExpressionContextConstPtr& context);

    std::string text;
    double value = 0.0; ///< Millimetres.
    bool valid = false; ///< Whether `value` belongs to `text`.

private:
    bool evaluatePlainNumber(std::string& error);
};
