/*
 * Checks how parameters and form dimensions turn text into lengths, in a context of inches or
 * millimetres. Text without a finite value has to fail and give an error message.
 */
#include "cad2d/Parameter.h"
#include "cad2d/ParamDimension.h"

#include <doctest/doctest.h>

namespace {

ExpressionContextPtr contextIn(bool metric)
{
    auto context = ExpressionContext().cloneWithUnits(metric);
    // The variable is 2 in either unit system, so as a length t is 2 mm in the metric context and
    // 50.8 mm in the other.
    context->variables.addVariable("t", "Thickness", 2.0);
    return context;
}

} // namespace

TEST_CASE("a stored number is millimetres, and a stored expression follows the display units")
{
    const auto inches = contextIn(false);
    double value = 0.0;
    std::string error;
    // A leading line break and a decimal comma are accepted, and the context in inches does not
    // scale the number.
    CHECK((Parameter("\n2,5").evaluate(inches, value, error) && value == 2.5));
    CHECK((Parameter("t/2").evaluate(inches, value, error) && value == 25.4));
    CHECK((Parameter("t/2").evaluate(contextIn(true), value, error) && value == 1.0));
}

TEST_CASE("a depth that is not a finite number never evaluates, stored or typed")
{
    const auto context = contextIn(true);
    for (const std::string text : {"1e999", "1/0", "0/0", "t+", ""}) {
        CAPTURE(text);
        // Starting from 3.0 shows that a failed edit does not leave the old number in force.
        Parameter typed(3.0);
        typed.fromEditString(context, text);
        CHECK_FALSE(typed.valid);
        for (Parameter parameter : {Parameter(text), typed}) {
            bool ok = true;
            std::string error;
            parameter.toValue(context, ok, error);
            CHECK_FALSE(ok);
            CHECK_FALSE(error.empty());
            CHECK_FALSE(parameter.evaluate(context));
        }
    }
}

TEST_CASE("a form's length reads display units and reports only real changes")
{
    Param::Dimension length(contextIn(false), 25.4, 2);
    CHECK(length.toString() == "1.000");
    CHECK(length.setText("10="));
    CHECK(length.value() == 254.0);
    // The length is already 10 inches, so "10" and "t*5", which is 2 * 5, change nothing, and the
    // other two have no finite value.
    for (const char* text : {"10", "t*5", "nonsense", "1e999"})
        CHECK_FALSE(length.setText(text));
    CHECK(length.setText("t="));
    CHECK(length.value() == 50.8);
}
