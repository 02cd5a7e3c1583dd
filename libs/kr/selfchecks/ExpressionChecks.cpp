/*
 * Checks number recognition, tokenizing and evaluation of the expressions typed into fields.
 * Evaluation returns millimetres whatever the context's units are; the units decide how bare
 * numbers and variables are read.
 */
#include "foundation/ExpressionContext.h"
#include "foundation/ExpressionLexer.h"

#include <doctest/doctest.h>

namespace {

double millimetres(const ExpressionContext& context, const std::string& text)
{
    CAPTURE(text);
    double value = 0.0;
    std::string message;
    CHECK(context.evaluate(text, value, message));
    return value;
}

} // namespace

TEST_CASE("Testing Expression::isRegularNumber")
{
    for (const std::string text : {"1.0", "1.202", "\t-1.202", " +1,202", "-.202 ", "1e5", "1.5E-3"})
        CHECK_MESSAGE(ExpressionContext::isRegularNumber(text), text);
    // This check is stricter than evaluation, which takes "1.2.3" as 1.2 and "." as 0.
    for (const std::string text : {"1,", "asdf", "1.", "", "  ", "1 2", "1e", "+-1", "1.2.3"})
        CHECK_FALSE_MESSAGE(ExpressionContext::isRegularNumber(text), text);
}

TEST_CASE("Testing Expressions")
{
    ExpressionContext context;
    // The value is in the context's units: t is 5 mm here, but 5 inches, or 127 mm, once metric is
    // off.
    context.variables.addVariable("t", "Thickness", 5.0);

    SUBCASE("Tokens")
    {
        using enum TokenType;
        using Tokens = std::vector<ExpressionToken>;
        CHECK(tokenize(".110/20.2") == Tokens{{number, ".110"}, {divide, "/"}, {number, "20.2"}});
        CHECK(tokenize("1in+2,2mm") == Tokens{{number_inch, "1"}, {plus, "+"}, {number_mm, "2,2"}});
        CHECK(tokenize("-Sin(2)") ==
              Tokens{{minus, "-"}, {variable, "sin"}, {open_paren, "("}, {number, "2"}, {close_paren, ")"}});
        // The unit is matched as soon as "in" is seen, whatever its case, so "ch" is left over as
        // a variable. The token keeps the digits without the unit.
        CHECK(tokenize("1 INch%") == Tokens{{number_inch, "1"}, {variable, "ch"}, {invalid, "%"}});
    }
    SUBCASE("Millimetres")
    {
        // Operators of equal rank group from the left: 8/2/2 is (8/2)/2 = 2. A bare number counts
        // as millimetres, so "1 in+2mm" is 25.4 + 2.
        const std::pair<const char*, double> cases[] = {
            {"1+2+3", 6}, {"1+2*3", 7}, {"(3*4)/3", 4}, {"1+12/3", 5},     {"8/2/2", 2},       {"1-2-3", -4},
            {"--1", 1},   {"+1", 1},    {"2*-3", -6},   {"1+(t/4)*8", 11}, {"1 in+2mm", 27.4}, {"-1 in+2", -23.4},
            {"2,5", 2.5}, {".", 0},     {"T", 5},       {"1.2.3", 1.2}};
        for (const auto& [text, expected] : cases)
            CHECK(millimetres(context, text) == expected);
    }
    SUBCASE("Inches")
    {
        context.metric = false;
        CHECK(millimetres(context, "1mm") == doctest::Approx(1.0));
        // The bare 2 now means inches: -1 in + 2 in is 1 in, or 25.4 mm.
        CHECK(millimetres(context, "(-1 in+2)") == 25.4);
        CHECK(millimetres(context, "t") == 127.0);
    }
}
