/*
 * Grows or shrinks integer paths through Clipper; millimetre distances become whole units first,
 * then share the range check and arc tolerance of the unit version.
 */
#include "geometry/Offsets.h"

#include <algorithm>

namespace kr {

namespace {
constexpr double ProportionalShare = 0.002;
/// Holds a full turn to some 7,000 chords, however absurd the distance.
constexpr double FinestShare = 1e-7;
} // namespace

double ProportionalArcTolerance(double deltaUnits)
{
    return std::abs(deltaUnits) * ProportionalShare;
}

ClipperLib::Paths OffsetByUnits(const ClipperLib::Paths& paths, double deltaUnits, const OffsetStyle& style)
{
    RequireInRange(deltaUnits / UnitsPerMm);
    // The floor overtakes the default tolerance of 0.25 only beyond 2,500,000 units.
    const double arcTolerance = std::max(style.arcTolerance, std::abs(deltaUnits) * FinestShare);
    ClipperLib::ClipperOffset offsetter(style.miterLimit, arcTolerance);
    offsetter.AddPaths(paths, style.join, style.end);
    ClipperLib::Paths solution;
    offsetter.Execute(solution, deltaUnits);
    return solution;
}

ClipperLib::Paths OffsetPaths(const ClipperLib::Paths& paths, double distance, const OffsetStyle& style)
{
    // Halves round upward: 2.5 units become 3, and -2.5 become -2.
    return OffsetByUnits(paths, std::floor(distance * UnitsPerMm + 0.5), style);
}

} // namespace kr
