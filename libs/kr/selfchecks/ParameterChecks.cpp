/*
 * Checks that a parameter holding a plain number keeps it in millimetres and converts it for
 * editing, while an expression keeps its text.
 */
#include "cad2d/Parameter.h"

#include <doctest/doctest.h>

TEST_CASE("Testing Parameters")
{
    const auto metric = std::make_shared<ExpressionContext>();
    bool ok = false;
    std::string error;

    Parameter number("25.4");
    CHECK(number.toEditString(true) == "25.4");
    CHECK(number.toEditString(false) == "1.000");
    CHECK(number.toValue(metric, ok, error) == 25.4);

    Parameter expression("1in");
    CHECK(expression.toEditString(true) == "1in");
    CHECK(expression.toEditString(false) == "1in");
    CHECK(expression.toValue(metric, ok, error) == 25.4);

    Parameter typed;
    typed.fromEditString(metric, "1.0");
    CHECK(typed.getString() == "1.000");
    // The same text typed in inches is converted before it is stored: 1.0 becomes 25.400.
    typed.fromEditString(metric->cloneWithUnits(false), "1.0");
    CHECK(typed.getString() == "25.400");
}
