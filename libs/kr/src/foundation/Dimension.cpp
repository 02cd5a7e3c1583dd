/*
 * Converts, rounds and prints lengths that carry their unit. ToString rounds with RoundToDecimals
 * before it formats, so that the digits follow this rounding and not the formatter's. Two static
 * tests at the end register themselves through CTest and check the narrow and the wide text.
 */
#include "foundation/Dimension.h"

#include "foundation/CTest.h"
#include "foundation/Str.h"

#include <algorithm>
#include <cmath>

namespace kr {

int DefaultUnit = Dimension::Inches;

// DefaultUnit is read at construction, so a later change to it does not affect existing objects.
Dimension::Dimension(int unitCode, double amount)
    : unit(unitCode == Inches || unitCode == Millimetres ? unitCode : DefaultUnit), value(amount)
{
}

double Dimension::Value(bool metric) const
{
    return value == Unset ? value : ConvertUnits(value, unit, metric ? Millimetres : Inches);
}

std::string Dimension::ToString(int decimals, bool suffix) const
{
    constexpr int DefaultDecimals = 4;

    double shown = decimals >= 0 ? RoundToDecimals(value, decimals) : value;
    // For example, -0.3 rounded to no decimals gives -0, which could print with its sign.
    if (shown == 0.0)
        shown = 0.0; // Drops the sign of -0.
    std::string text = doubleToString(shown, decimals >= 0 ? decimals : DefaultDecimals);
    if (suffix)
        text += unit == Inches ? " in" : " mm";
    return text;
}

std::wstring Dimension::ToWString(int decimals, bool suffix) const
{
    return utf8ToWString(ToString(decimals, suffix));
}

double ConvertUnits(double x, int from, int to)
{
    if (from == to)
        return x;
    return x * (from == Dimension::Inches ? MillimetresPerInch : InchesPerMillimetre);
}

double RoundToDecimals(double x, int decimals)
{
    // Looks at the next decimal digit, so that 2.675, stored as 2.67499..., rounds as its author expects.
    const double withNextDigit = std::pow(10.0, decimals + 1) * x + (x < 0.0 ? -5.0 : 5.0);
    // Huge values can overflow here, as Unset does with zero or more decimals, and are returned
    // unrounded.
    if (std::isinf(withNextDigit))
        return x;
    // With x = 2.675 and two decimals the sum is 2680; a tenth of it, 268, divided by 100 gives
    // 2.68.
    return std::trunc(withNextDigit / 10.0) / std::pow(10.0, decimals);
}

namespace {

/// Exercises one text form of Dimension, and leaves the default unit at millimetres.
template <auto ToText>
class DimensionTextTest : public CTest {
public:
    using CTest::CTest;

    bool Run() override
    {
        const Dimension inch(Dimension::Inches, 1.0);
        const Dimension metric = Dimension::FromMM(inch.ToMM());
        const bool passed = Reads(inch, 0, true, "1 in") && Reads(inch, 3, false, "1.000") &&
                            Reads(metric, 3, true, "25.400 mm") && Reads(metric, 0, true, "25 mm") &&
                            Reads(metric, 3, false, "25.400");
        DefaultUnit = Dimension::Millimetres;
        return passed;
    }

private:
    static bool Reads(const Dimension& length, int decimals, bool suffix, std::string_view expected)
    {
        // Compares character by character, so one narrow expected text serves both the std::string
        // and the std::wstring form.
        return std::ranges::equal((length.*ToText)(decimals, suffix), expected);
    }
};

using tDimensionTest = DimensionTextTest<&Dimension::ToString>;
using tWDimensionTest = DimensionTextTest<&Dimension::ToWString>;

tDimensionTest narrowTest("tDimensionTest");
tWDimensionTest wideTest("tDimensionTest Wide");

} // namespace

} // namespace kr
