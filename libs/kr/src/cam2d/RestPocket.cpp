#include "cam2d/RestPocket.h"

#include "geometry/Booleans.h"
#include "geometry/Offsets.h"
#include "geometry/RegionPaths.h"
#include "geometry/Regions.h"

namespace cam {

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
    const ClipperLib::Paths cleared = kr::OffsetPaths(kr::OffsetPaths(area, -largeRadius), largeRadius + tolerance);
    ClipperLib::Paths rest = kr::Subtract(area, cleared);
    if (smallRadius > 0.0)
        rest = kr::Intersect(kr::OffsetPaths(rest, 2.0 * smallRadius), area);
    return kr::FromClipperPaths(rest);
}

} // namespace cam
