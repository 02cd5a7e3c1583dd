/*
 * Checks number formatting, in narrow and wide strings from one shared table, and the splitting of
 * text into lines.
 */
#include "foundation/Str.h"

#include <doctest/doctest.h>

namespace {

// Negative zero loses its sign, and a decimals value of -2 gives two places just as 2 does.
const struct {
    double value;
    int decimals;
    std::string_view text;
} numberTexts[] = {{1.234, 2, "1.23"},       {1.235, 2, "1.24"},  {0.0, 2, "0.00"},
                   {-0.0, 2, "0.00"},        {-1.5, 1, "-1.5"},   {123.456, 0, "123"},
                   {-123.456, 2, "-123.46"}, {100.0, 1, "100.0"}, {1.234, -2, "1.23"}};

} // namespace

TEST_CASE("doubleToString")
{
    for (const auto& number : numberTexts)
        CHECK(doubleToString(number.value, number.decimals) == std::string(number.text));
}

TEST_CASE("doubleToWString")
{
    for (const auto& number : numberTexts)
        CHECK(wstringToUtf8(doubleToWString(number.value, number.decimals)) == std::string(number.text));
}

TEST_CASE("endsWith")
{
    CHECK(endsWith("1", '1'));
    CHECK(endsWith("1\n2", '2'));
    CHECK_FALSE(endsWith("1\n1\n", '\r'));
    CHECK_FALSE(endsWith("", ' '));
}

TEST_CASE("separateIntoLines")
{
    using Lines = std::vector<std::string>;
    CHECK(separateIntoLines("").empty());
    CHECK(separateIntoLines("1") == Lines{"1"});
    CHECK(separateIntoLines("1\n1") == Lines(2, "1"));
    // A final newline ends the last line and does not start an empty one, so "\n\n\n" gives three
    // lines, not four.
    CHECK(separateIntoLines("1\n1\n") == Lines(2, "1"));
    // A carriage return at the end of a line is dropped, with or without a newline after it.
    for (const char* text : {"1\n12\n123", "1\n12\n123\r", "1\n12\n123\r\n"})
        CHECK(separateIntoLines(text) == Lines{"1", "12", "123"});
    CHECK(separateIntoLines("\n\n\n") == Lines(3, ""));
}
