/*
 * Evaluates expressions given as text, and keeps named variables in a list. Text is split by
 * tokenize, parsed into a tree and evaluated against the context; evaluate and evaluateValue then
 * give a length in millimetres, while evaluateNoUnits gives the plain number. These results pass
 * through requireFinite, so infinity and NaN become 0 with ok cleared.
 */
#include "foundation/ExpressionContext.h"

#include "foundation/Dimension.h"
#include "foundation/ExpressionParser.h"
#include "foundation/TextScanner.h"

#include <algorithm>
#include <cmath>

namespace {

double requireFinite(double result, bool& ok, std::string& message)
{
    if (std::isfinite(result))
        return result;
    // An earlier error keeps its message: the text is set only if ok was still true.
    if (ok)
        message = ExpressionContext::NotFiniteMessage;
    ok = false;
    return 0.0;
}

double evaluateLength(const ExpressionNode& root, const ExpressionContext& context, bool& ok, std::string& message)
{
    const double result = root.evaluate(context, ok, message);
    // Without metric the result counts as inches, so 2 becomes 50.8. Scaling comes before the
    // check, so an overflow caused by it is caught too.
    return requireFinite(context.metric ? result : result * kr::MillimetresPerInch, ok, message);
}

} // namespace

// Does not look for duplicates. Lookups take the first match, so a second entry of the same name
// would stay hidden.
void ExpressionVariables::addVariable(std::string name, std::string description, double value)
{
    push_back({std::move(name), std::move(description), value});
}

bool ExpressionVariables::hasVariable(const std::string& name) const
{
    return std::ranges::find(*this, name, &ExpressionVariable::name) != end();
}

bool ExpressionVariables::getVariable(const std::string& name, double& value) const
{
    const auto found = std::ranges::find(*this, name, &ExpressionVariable::name);
    if (found == end())
        return false;
    value = found->value;
    return true;
}

bool ExpressionVariables::setVariable(const std::string& name, double value)
{
    const auto found = std::ranges::find(*this, name, &ExpressionVariable::name);
    if (found == end())
        return false;
    found->value = value;
    return true;
}

void ExpressionVariables::setVariable(const std::string& name, const std::string& description, double value)
{
    if (!setVariable(name, value))
        addVariable(name, description, value);
}

bool ExpressionContext::evaluate(const std::string& text, double& value, std::string& message) const
{
    const ExpressionNode root = ExpressionParser(tokenize(text)).parse(message);
    // A parse error leaves value untouched, whereas a failed evaluation below still overwrites it.
    if (root.isInvalid() || !message.empty())
        return false;
    bool ok = false;
    value = evaluateLength(root, *this, ok, message);
    return ok;
}

double ExpressionContext::evaluateValue(const std::string& text, bool& ok, std::string& message) const
{
    return evaluateLength(ExpressionParser(tokenize(text)).parse(message), *this, ok, message);
}

double ExpressionContext::evaluateNoUnits(const std::string& text, bool& ok, std::string& message) const
{
    std::vector<ExpressionToken> tokens = tokenize(text);
    if (std::ranges::any_of(tokens, &ExpressionToken::hasUnit)) {
        ok = false;
        message = "Expression doesn't support units";
        return 0.0;
    }
    const ExpressionNode root = ExpressionParser(std::move(tokens)).parse(message);
    return requireFinite(root.evaluate(*this, ok, message), ok, message);
}

bool ExpressionContext::isRegularNumber(std::string_view text)
{
    kr::TextScanner scanner(text);
    scanner.TakeWhile(kr::IsSpace);
    scanner.TakeSign();
    std::string_view lastDigits = scanner.TakeDigits();
    // Digits after a separator replace those before it, so ".5" passes and "5." does not.
    if (scanner.TakeOneOf(".,"))
        lastDigits = scanner.TakeDigits();
    if (lastDigits.empty())
        return false;
    if (scanner.TakeOneOf("eE")) {
        scanner.TakeSign();
        if (scanner.TakeDigits().empty())
            return false;
    }
    scanner.TakeWhile(kr::IsSpace);
    // Anything left over, such as the unit in "5 mm", makes the answer false.
    return scanner.AtEnd();
}

std::shared_ptr<ExpressionContext> ExpressionContext::cloneWithUnits(bool useMetric) const
{
    auto clone = std::make_shared<ExpressionContext>(*this);
    // Only the flag changes in the copy; no number in it is converted.
    clone->metric = useMetric;
    return clone;
}
