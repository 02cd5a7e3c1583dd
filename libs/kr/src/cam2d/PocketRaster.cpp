/*
 * Clears areas with straight rows. `PocketRaster` merges the outlines into regions and passes them
 * one by one to `PocketRasterRegion`, which shrinks a region by the tool radius and lets a
 * `ParallelPocket2` of its own lay the rows. Each region that yields paths appends one group to
 * the caller's list, so groups follow the order of the regions.
 */
#include "cam2d/PocketRaster.h"

#include "cam2d/ParallelPocket2.h"
#include "foundation/progress.h"
#include "geometry/Offsets.h"
#include "geometry/RegionPaths.h"
#include "geometry/Regions.h"

namespace cam {
namespace {

constexpr double RegionTolerance = 0.001;

ClipperLib::Paths toolCentreArea(const Region2d& region, double radius)
{
    const ClipperLib::Paths paths = kr::ToClipperPaths(region, kr::Rounding::Nearest);
    if (radius == 0.0)
        return paths;
    // The radius is in millimetres but the paths are in integer units, so it is scaled first; the
    // minus sign below makes the offset go inward.
    const double inset = radius * kr::UnitsPerMm;
    return kr::OffsetByUnits(paths, -inset, {.arcTolerance = kr::ProportionalArcTolerance(inset)});
}

} // namespace

std::vector<std::vector<CPolyline2d>> PocketRaster(const std::vector<CPolyline2d>& outlines, double radius,
                                                   double stepover, double angle, bool outlinePasses,
                                                   bool reverseOutlinePasses,
                                                   const std::shared_ptr<kr::progress>& progress)
{
    progress->Split(2);
    const std::vector<Region2d> regions =
        MakeRegions(outlines, RegionMerge::Merge, RegionTolerance, progress->Child(0));

    std::vector<std::vector<CPolyline2d>> groups;
    const auto clearing = progress->Child(1);
    clearing->Split(static_cast<int>(regions.size()));
    // Cancelling takes effect between regions, and the groups finished by then are still returned.
    for (int i = 0; i < std::ssize(regions) && !progress->Killed(); ++i) {
        PocketRasterRegion(regions[i], radius, stepover, angle, outlinePasses, reverseOutlinePasses, groups,
                           clearing->Child(i));
    }
    progress->Finish();
    return groups;
}

void PocketRasterRegion(const Region2d& region, double radius, double stepover, double angle, bool outlinePasses,
                        bool reverseOutlinePasses, std::vector<std::vector<CPolyline2d>>& groups,
                        const std::shared_ptr<kr::progress>& progress)
{
    ParallelPocket2 raster;
    // Shrinking can break a narrow region into several areas. They all go into the same raster, so
    // their paths end up in one group.
    for (const ClipperLib::Path& path : toolCentreArea(region, radius)) {
        bool island = false;
        const CPolyline outline(kr::FromClipperPath(path, &island));
        raster.AddContour(outline, island, ParallelPocket2::Degenerate::Skip);
    }
    // When the tool does not fit, no boundary is left, the count is 0 and no empty group is added.
    if (raster.Calculate(stepover, angle, outlinePasses, reverseOutlinePasses, progress) > 0)
        groups.emplace_back(raster.results.begin(), raster.results.end());
    progress->Finish();
}

} // namespace cam
