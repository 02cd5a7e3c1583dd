/*
 * Checks the text and unit helpers against literal values, mostly at the edges: number parsing,
 * rounding to decimals, conversion between UTF-8 and wide text, and lengths in inches or
 * millimetres. The last case runs the self-check objects that register themselves in a shared
 * list.
 */
#include "foundation/CTest.h"
#include "foundation/Dimension.h"
#include "foundation/Str.h"

#include <doctest/doctest.h>

#include <filesystem>

TEST_CASE("ParseNumber reads the number that a text starts with")
{
    // A comma serves as decimal point, an exponent without digits is ignored, and a leading line
    // feed, unlike spaces, is not skipped.
    const std::pair<std::string, double> cases[] = {
        {"  -12,5", -12.5}, {".5", 0.5}, {"5.", 5},      {"1e3", 1000},  {"1E-2", 0.01}, {"1e", 1},   {"abc", 0},
        {"-", 0},           {"+-5", 0},  {"1.2.3", 1.2}, {"1e 3", 1000}, {"\n1", 0},     {"12a", 12}, {"0e999", 0}};
    for (const auto& entry : cases)
        CHECK_MESSAGE(kr::ParseNumber(entry.first) == entry.second, entry.first);
    CHECK(kr::ParseNumber("0." + std::string(1000, '3')) == doctest::Approx(1.0 / 3.0));
}

TEST_CASE("a number that rounds to zero loses its sign only when it has decimals")
{
    CHECK(doubleToString(-0.0004, 3) == "0.000");
    CHECK(doubleToString(-0.0005, 3) == "-0.001");
    CHECK(doubleToString(-0.4, 0) == "-0");
}

TEST_CASE("wide text carries every code point, and malformed UTF-8 becomes question marks")
{
    const std::string utf8 = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    const std::wstring wide = L"a\u00E9\u20AC\U0001F600";
    CHECK(utf8ToWString(utf8) == wide);
    CHECK(wstringToUtf8(wide) == utf8);
    // The literal is split because the hex escape would otherwise take the A as a further digit.
    CHECK(utf8ToWString("\xC3"
                        "A\x80\xFF\xE2\xC3\xA9\xC3") == L"?A??\u00E9?");
    CHECK(trimmed(" \t\r\n\xA0 x\v") == "\xA0 x");

    const auto folder = std::filesystem::temp_directory_path();
    std::FILE* file = fopenWide(utf8ToWString(folder.string()) + L"/" + wide, "wb");
    REQUIRE(file);
    std::fclose(file);
    CHECK(std::filesystem::remove(folder / utf8));
}

TEST_CASE("a dimension converts on request and leaves an unset value alone")
{
    using kr::Dimension;
    CHECK(Dimension(0, 2.5).ToMM() == 63.5);
    CHECK(Dimension(-1, 2.5).unit == Dimension::Inches);
    // Dividing 25.4 by 25.4 would give exactly 1; the expected value is that of multiplying by a
    // rounded factor.
    CHECK(Dimension(1, 25.4).Value(false) == 0.9999999999999999);
    CHECK(Dimension(0, Dimension::Unset).ToMM() == Dimension::Unset);
    CHECK(kr::ConvertUnits(1.0, 2, 0) == kr::InchesPerMillimetre);

    // As doubles, 2.675 * 100 comes out as 267.5 and rounds up, while 1.005 * 100 stays just below
    // 100.5 and rounds down.
    CHECK(Dimension(1, 2.675).ToString(2, true) == "2.68 mm");
    CHECK(Dimension(1, -0.4).ToString(0, false) == "0");
    CHECK(Dimension(0, 1.0).ToString(-1, true) == "1.0000 in");
    CHECK(kr::RoundToDecimals(1.005, 2) == 1.0);
    CHECK(kr::RoundToDecimals(-0.0005, 3) == -0.001);
}

TEST_CASE("the listed self-check objects pass")
{
    CHECK(kr::CTest::List().size() == 2);
    for (kr::CTest* check : kr::CTest::List())
        CHECK_MESSAGE(check->Run(), check->name);
    // The default unit outlives this case, so it is set after the checks have run.
    kr::DefaultUnit = kr::Dimension::Inches;
}
