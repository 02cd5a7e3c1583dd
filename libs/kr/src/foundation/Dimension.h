#pragma once

#include <string>

namespace kr {

inline constexpr double MillimetresPerInch = 25.4;
/// Multiplying by this differs from dividing by 25.4 in the last bit.
inline constexpr double InchesPerMillimetre = 0.03937007874015748;

/// The unit that stands in for an unknown unit code: inches.
extern int DefaultUnit;

/// A length or rate that carries its unit, so that a setting made in inches stays in inches until it is used.
struct Dimension {
    /// The unit codes, as they are stored.
    static constexpr int Inches = 0;
    static constexpr int Millimetres = 1;

    /// Marks a value that was never set. Conversions leave it as it is.
    static constexpr double Unset = -1.23432101234321e308;

    Dimension() = default;
    Dimension(int unitCode, double amount);
    static Dimension FromMM(double millimetres) { return {Millimetres, millimetres}; }

    double ToMM() const { return Value(true); }
    /// In millimetres when `metric`, else in inches.
    double Value(bool metric) const;

    Dimension operator*(double factor) const { return {unit, value * factor}; }
    bool operator==(const Dimension&) const = default;

    /// In its own unit, with " mm" or " in" when `suffix` is set. Negative `decimals` give four.
    std::string ToString(int decimals, bool suffix) const;
    std::wstring ToWString(int decimals, bool suffix) const;

    int unit = Inches;
    double value = Unset;
};

/// Converts between the unit codes of Dimension.
double ConvertUnits(double x, int from, int to);

/// Rounds half away from zero.
double RoundToDecimals(double x, int decimals);

} // namespace kr
