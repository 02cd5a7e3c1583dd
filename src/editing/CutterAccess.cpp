/*
 * Finds what a round cutter can clear by offsetting closed outlines. Shrinking them by the radius
 * and growing the result back gives the reachable areas; unreachableAreas() subtracts those from
 * the outlines and drops the slivers.
 */
#include "editing/CutterAccess.h"

#include "cam2d/CutterCheck.h"
#include "foundation/progress.h"
#include "geometry/Booleans.h"
#include "geometry/ClipperPaths.h"
#include "geometry/Offsets.h"

namespace {

constexpr double ReachTolerance = 0.025;
constexpr double SliverHalfWidth = 0.05;

std::vector<CPolyline2d> offsetRegions(const std::vector<CPolyline2d>& outlines, double distance)
{
    CutterCheck check(ReachTolerance);
    for (const CPolyline2d& outline : outlines)
        check.AddVector(outline);
    check.Calculate(distance, kr::progress::Create());
    return {check.GetRegions().begin(), check.GetRegions().end()};
}

} // namespace

std::vector<CPolyline2d> reachableAreas(const std::vector<CPolyline2d>& outlines, double cutterDiameter)
{
    // Where the cutter's centre may go, grown again by its radius.
    const double radius = cutterDiameter / 2.0;
    // A zero diameter reaches nothing here, so unreachableAreas() then subtracts nothing.
    if (outlines.empty() || radius == 0.0)
        return {};
    return offsetRegions(offsetRegions(outlines, -radius), radius);
}

std::vector<CPolyline2d> unreachableAreas(const std::vector<CPolyline2d>& outlines, double cutterDiameter)
{
    if (outlines.empty())
        return {};
    const ClipperLib::Paths missed =
        kr::Subtract(kr::ToClipperPaths(outlines), kr::ToClipperPaths(reachableAreas(outlines, cutterDiameter)));
    // Shrinking by 0.05 removes a strip 0.08 wide altogether, while one 0.3 wide survives at 0.2
    // and is grown back.
    return kr::FromClipperPaths(kr::OffsetPaths(kr::OffsetPaths(missed, -SliverHalfWidth), SliverHalfWidth));
}
