#include "cam2d/RestPocket.h"

#include "geometry/Booleans.h"
#include "geometry/Offsets.h"
#include "geometry/RegionPaths.h"
#include "geometry/Regions.h"

namespace cam {
namespace {

/// What the large tool sweeps with its centre in `centres`. It clears its own outlines, which may lie up to the
/// tolerance away from these: where its centre could only pass through a pinch thinner than that, it may not pass at
/// all, and the disc it would sweep there stays for the small tool. The tips of sharp corners are that thin as well,
/// but what only they sweep is thinner still, and is left as it was.
ClipperLib::Paths clearedArea(const ClipperLib::Paths& centres, double largeRadius, double tolerance)
{
    ClipperLib::Paths swept = kr::OffsetPaths(centres, largeRadius + tolerance);
    if (tolerance <= 0.0)
        return swept;
    const ClipperLib::Paths passable =
        kr::Intersect(centres, kr::OffsetPaths(kr::OffsetPaths(centres, -tolerance), 2.0 * tolerance));
    ClipperLib::Paths surely = kr::OffsetPaths(passable, largeRadius + tolerance);
    if (kr::OffsetPaths(kr::Subtract(swept, surely), -tolerance).empty())
        return swept;
    return surely;
}

} // namespace

bool RestPocket::Calculate()
{
    done = false;
    progress->Split(2);
    const std::vector<Region2d> regions = MakeRegions(contours, RegionMerge::Merge, tolerance, progress->Child(0));

    results.clear();
    const auto searching = progress->Child(1);
    searching->Begin(static_cast<int>(regions.size()));
    for (const Region2d& region : regions) {
        results.push_back(RestArea(region, largeRadius, smallRadius, tolerance));
        searching->Step();
    }
    progress->Finish();
    done = true;
    return true;
}

std::vector<CPolyline2d> RestArea(const Region2d& region, double largeRadius, double smallRadius, double tolerance)
{
    const ClipperLib::Paths area = kr::ToClipperPaths(region);
    const ClipperLib::Paths cleared = clearedArea(kr::OffsetPaths(area, -largeRadius), largeRadius, tolerance);
    ClipperLib::Paths rest = kr::Subtract(area, cleared);
    if (smallRadius > 0.0)
        rest = kr::Intersect(kr::OffsetPaths(rest, 2.0 * smallRadius), area);
    return kr::FromClipperPaths(rest);
}

} // namespace cam
