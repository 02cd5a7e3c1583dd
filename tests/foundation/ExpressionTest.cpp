/*
 * Checks what the expression evaluator accepts and how it reports the rest. Most cases go through
 * errorOf, which also checks on each call that success and an empty message go together. The entry
 * points differ in their reports: evaluate names the particular syntax error, evaluateValue gives
 * one message for them all, and evaluateNoUnits refuses unit suffixes.
 */
#include "foundation/ExpressionContext.h"

#include <doctest/doctest.h>

namespace {

std::string errorOf(const std::string& text, const ExpressionContext& context = {})
{
    double value = 0.0;
    std::string message;
    const bool ok = context.evaluate(text, value, message);
    CHECK(ok == message.empty());
    return message;
}

std::string repeated(const std::string& piece, int times)
{
    std::string text;
    while (times-- > 0)
        text += piece;
    return text;
}

} // namespace

TEST_CASE("syntax errors are named by evaluate, and all read alike from evaluateValue")
{
    // There is no implied multiplication, so 2x fails at the x, and a trailing newline is not
    // skipped as blank space.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"Expected number, variable, or '('", {"", "1+", "2*", "()", "-"}},
        {"Expected ')'", {"(", "(1+", "(-1 in+2"}},
        {"Invalid expression", {"*2", "1)", "1 2", "(1 2)", "2x", "1\n", "2^3"}},
        {"Invalid Token", {"-*(1)"}},
    };
    for (const auto& [expected, texts] : cases) {
        for (const std::string& text : texts) {
            INFO("text: ", std::string(text));
            CHECK(errorOf(text) == expected);
            // Starts as true so that the check proves the call cleared it.
            bool ok = true;
            std::string message;
            ExpressionContext().evaluateValue(text, ok, message);
            CHECK_FALSE(ok);
            CHECK(message == "Invalid Token");
        }
    }
}

TEST_CASE("an unknown variable fails the whole expression wherever it stands")
{
    // Neither x*0 nor 1/x is settled early: the missing variable is reported instead of a zero or
    // a division error.
    for (const char* text : {"x", "-x", "x+1", "1-x", "x*0", "1/x"})
        CHECK(errorOf(text) == "Variable not found");
}

TEST_CASE("no entry point passes on a result that is not finite")
{
    const ExpressionContext context;
    // Four hundred nines exceed the largest double, about 1.8e308, and so become infinite.
    for (const std::string& text : std::vector<std::string>{"1/0", "-1/0", "0/0", repeated("9", 400)}) {
        CAPTURE(text);
        CHECK(errorOf(text) == ExpressionContext::NotFiniteMessage);
        bool lengthOk = true;
        bool numberOk = true;
        std::string message;
        context.evaluateValue(text, lengthOk, message);
        context.evaluateNoUnits(text, numberOk, message);
        CHECK_FALSE((lengthOk || numberOk));
    }
    // 308 nines still fit in a double, but converting inches to millimetres multiplies them by
    // 25.4 and overflows.
    const std::string finiteOnlyInInches = repeated("9", 308);
    CHECK(errorOf(finiteOnlyInInches, *context.cloneWithUnits(false)) == ExpressionContext::NotFiniteMessage);
}

TEST_CASE("absurdly deep or long expressions fail instead of overflowing the stack")
{
    // Pieces such as ( would also lack their closing brackets, but the complexity limit is
    // reported first.
    for (const char* piece : {"(", "-", "+", "1+", "2*", "-(1+"})
        CHECK(errorOf(repeated(piece, 100'000) + "1") == "Expression is too complex");
    // Guards the other side: a hundred brackets around a thousand additions must stay within the
    // limit.
    CHECK(errorOf(repeated("(", 100) + repeated("1+", 1000) + "1" + repeated(")", 100)).empty());
}

TEST_CASE("a field without units converts nothing and refuses suffixes")
{
    const auto inches = ExpressionContext().cloneWithUnits(false);
    bool ok = false;
    std::string message;
    CHECK(inches->evaluateNoUnits("1+1", ok, message) == 2.0);
    CHECK(ok);
    // The suffix is reported rather than the operator left dangling after it, and a failure
    // returns zero.
    CHECK(inches->evaluateNoUnits("1 in*", ok, message) == 0.0);
    CHECK_FALSE(ok);
    CHECK(message == "Expression doesn't support units");
}

TEST_CASE("setting a variable changes the first of its name, and adds one only with a description")
{
    ExpressionVariables variables;
    // Without a description a missing name is not added, and the call returns false.
    CHECK_FALSE(variables.setVariable("t", 1.0));
    variables.setVariable("t", "Thickness", 2.0);
    variables.addVariable("t", "Second", 3.0);
    // Only the value of the first t changes. Its description stays Thickness, and the duplicate
    // made by addVariable is left alone.
    variables.setVariable("t", "Ignored", 4.0);
    CHECK(variables == std::vector<ExpressionVariable>{{"t", "Thickness", 4.0}, {"t", "Second", 3.0}});
}
