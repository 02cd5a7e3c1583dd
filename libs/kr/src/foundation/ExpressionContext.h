#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ExpressionVariable {
    std::string name;
    std::string description;
    double value = 0.0;

    bool operator==(const ExpressionVariable&) const = default;
};

/// Variables in order of insertion; a lookup takes the first of exactly that name. Expressions are read in lower
/// case, so only lower-case names can be reached from them.
class ExpressionVariables : public std::vector<ExpressionVariable> {
public:
    void addVariable(std::string name, std::string description, double value);
    bool hasVariable(const std::string& name) const;
    bool getVariable(const std::string& name, double& value) const;
    /// False when there is no such variable.
    bool setVariable(const std::string& name, double value);
    /// Adds the variable if it is missing; an existing one keeps its description.
    void setVariable(const std::string& name, const std::string& description, double value);
};

/// Evaluates what users type into numeric fields: numbers with an optional "in" or "mm", variables, parentheses and
/// + - * /. Bare numbers and variables count in the context's units. A result that is not finite is a failure.
///
/// Any number of threads may evaluate at once, as long as nobody changes the context meanwhile.
class ExpressionContext {
public:
    /// The message that goes with an infinite or undefined result.
    static constexpr const char* NotFiniteMessage = "Result is not a finite number";

    /// Gives millimetres. A syntax error leaves `value` as it was and is described in `message`.
    bool evaluate(const std::string& text, double& value, std::string& message) const;
    /// Gives millimetres. Every syntax error reads "Invalid Token".
    double evaluateValue(const std::string& text, bool& ok, std::string& message) const;
    /// For counts and angles: nothing is converted, and unit suffixes are refused.
    double evaluateNoUnits(const std::string& text, bool& ok, std::string& message) const;

    /// True for a plain number, with optional sign, exponent and surrounding white space.
    static bool isRegularNumber(std::string_view text);

    std::shared_ptr<ExpressionContext> cloneWithUnits(bool useMetric) const;

    ExpressionVariables variables;
    bool metric = true; ///< Millimetres; otherwise inches.
};

using ExpressionContextPtr = std::shared_ptr<ExpressionContext>;
using ExpressionContextConstPtr = std::shared_ptr<const ExpressionContext>;
