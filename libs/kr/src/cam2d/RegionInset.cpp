/*
 * Shrinks an outline with its islands by handing them to ShrinkArea as one set of Clipper paths.
 * Calculate passes itself as the settings, because RegionInset derives from OffsetParameters. It
 * appends the loops, so a second run adds to the earlier output.
 */
#include "cam2d/RegionInset.h"

#include "cam2d/RegionOffset.h"

#include <algorithm>

namespace cam {

bool RegionInset::Calculate()
{
    done = false;
    progress->Split(1);
    std::ranges::move(InsetRegion(outline, islands, *this), std::back_inserter(output));
    progress->Finish();
    done = true;
    return true;
}

std::vector<CPolyline2d> InsetRegion(const CPolyline2d& outline, const std::vector<CPolyline2d>& islands,
                                     const OffsetParameters& parameters)
{
    ClipperLib::Paths region = kr::ToClipperPaths(outline);
    for (const CPolyline2d& island : islands)
        kr::ToClipperPath(region, island, true);

    std::vector<OffsetRing> rings =
        ShrinkArea(region, parameters.offset, parameters.tolerance,
                   parameters.roundJoins ? CornerStyle::Round : CornerStyle::Mitred, parameters.minArea);
    // Holes move to the front, and each group keeps the order in which ShrinkArea gave it.
    std::ranges::stable_partition(rings, &OffsetRing::isHole);

    std::vector<CPolyline2d> loops;
    for (OffsetRing& ring : rings)
        loops.push_back(std::move(ring.points));
    return loops;
}

} // namespace cam
