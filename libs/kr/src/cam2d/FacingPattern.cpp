/*
 * Groups closed outlines into regions with holes and covers each region with parallel rows.
 * `Calculate` gives one half of the progress to building the regions and shares the other among
 * them, while `RasterRegion` does the work for a single region and can be used by itself.
 */
#include "cam2d/FacingPattern.h"

#include "cam2d/Stepover.h"
#include "geometry/Regions.h"

namespace cam {

FacingPattern::FacingPattern(const std::vector<CPolyline2d>& outlines) : contours(outlines.begin(), outlines.end()) {}

// Rows of regions finished before a cancellation stay in `results`, and `done` is set even then,
// so the return value has to be checked.
bool FacingPattern::Calculate()
{
    results.clear();
    done = false;
    // Tested up front because `RasterRegion` throws for such a stepover.
    const bool usable = IsUsableStepover(stepover);
    if (usable) {
        progress->Split(2);
        const std::vector<Region2d> regions = MakeRegions(contours, RegionMerge::Merge, tolerance, progress->Child(0));
        const auto facing = progress->Child(1);
        facing->Split(static_cast<int>(regions.size()));
        for (int i = 0; i < std::ssize(regions) && !progress->Killed(); ++i)
            RasterRegion(regions[i], stepover, angle, results, facing->Child(i), ParallelPocket2::Edges::Covered);
    }
    progress->Finish();
    done = true;
    return usable && !progress->Killed();
}

void RasterRegion(const Region2d& region, double stepover, double angle, std::vector<CPolyline>& out,
                  const std::shared_ptr<kr::progress>& progress, ParallelPocket2::Edges edges)
{
    // A fresh raster for each region keeps the contours of one from mixing with those of another.
    // `out` is touched only after the calculation, so an exception leaves it unchanged.
    ParallelPocket2 raster;
    raster.edges = edges;
    raster.AddBoundaryContour(CPolyline(region.outer), ParallelPocket2::Degenerate::Skip);
    for (const CPolyline2d& hole : region.holes)
        raster.AddIslandContour(CPolyline(hole), ParallelPocket2::Degenerate::Skip);
    raster.Calculate(stepover, angle, false, false, progress);
    out.insert(out.end(), raster.results.begin(), raster.results.end());
}

} // namespace cam
