/*
 * Builds regions in five stages, each reporting to its own child of the progress. Outlines are
 * simplified and split into clean pieces, merged if asked, turned into integer paths, nested in a
 * tree and read back as contours with holes. A cancelled stage may leave a partial list, so
 * MakeRegions asks whether it was killed before it builds the tree and again before it collects
 * the result.
 */
#include "geometry/Regions.h"

#include "foundation/progress.h"
#include "geometry/Booleans.h"

namespace {

// The order gives each stage its child number, and StageCount, being last, the number of parts to
// split into.
enum Stage { Cleaning, Merging, Loading, Nesting, Collecting, StageCount };

/// The simple pieces of all outlines, without needless points.
std::vector<CPolyline> cleaned(const std::vector<CPolyline>& outlines, double tolerance, kr::progress& progress)
{
    progress.Begin(static_cast<int>(outlines.size()));
    std::vector<CPolyline> pieces;
    // Taken by value, since simplifying changes the outline and the caller's list must stay as it
    // is.
    for (CPolyline outline : outlines) {
        if (!progress.Step())
            break;
        // Checked first, because simplifying would quietly drop a point that is not a number.
        for (const Point& p : outline) {
            kr::RequireInRange(p.x);
            kr::RequireInRange(p.y);
        }
        outline.Simplify(tolerance);
        // One outline may yield several pieces, and each is simplified again after its return from
        // the integer grid.
        for (const ClipperLib::Path& path : kr::CleanContour(outline, tolerance * tolerance))
            pieces.emplace_back(kr::FromClipperPath(path)).Simplify(tolerance);
    }
    progress.Done();
    return pieces;
}

ClipperLib::Paths loaded(const std::vector<CPolyline>& outlines, kr::progress& progress)
{
    progress.Begin(static_cast<int>(outlines.size()));
    ClipperLib::Paths paths;
    for (const CPolyline& outline : outlines) {
        if (!progress.Step())
            break;
        paths.push_back(kr::ToClipperPath(outline));
    }
    progress.Done();
    return paths;
}

/// One region for each outer contour, depth first.
std::vector<Region2d> regionsOf(const ClipperLib::PolyTree& tree)
{
    std::vector<Region2d> regions;
    // The walk also reaches islands inside holes. Three nested squares A, B and C give two
    // regions: A with the hole B, then C on its own.
    for (const ClipperLib::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
        if (node->IsHole())
            continue;
        // The reference is good only until the next emplace_back, which may move the regions.
        Region2d& region = regions.emplace_back();
        region.outer = kr::FromClipperPath(node->Contour);
        for (const ClipperLib::PolyNode* hole : node->Childs)
            region.holes.push_back(kr::FromClipperPath(hole->Contour));
    }
    return regions;
}

} // namespace

std::vector<Region2d> MakeRegions(const std::vector<CPolyline2d>& outlines, RegionMerge merge, double tolerance,
                                  const std::shared_ptr<kr::progress>& progress)
{
    return MakeRegions(std::vector<CPolyline>(outlines.begin(), outlines.end()), merge, tolerance, progress);
}

std::vector<Region2d> MakeRegions(const std::vector<CPolyline>& outlines, RegionMerge merge, double tolerance,
                                  const std::shared_ptr<kr::progress>& progress)
{
    progress->Split(StageCount);
    std::vector<CPolyline> pieces = cleaned(outlines, tolerance, *progress->Child(Cleaning));
    if (merge == RegionMerge::Merge)
        MergeOverlapping(pieces, progress->Child(Merging));
    // Marked done even when merging is skipped, so that its share of the progress is not left
    // open.
    progress->Child(Merging)->Done();
    const ClipperLib::Paths paths = loaded(pieces, *progress->Child(Loading));
    if (progress->Killed())
        return {};

    ClipperLib::PolyTree tree;
    kr::BuildPolyTree(paths, tree);
    progress->Child(Nesting)->Done();
    if (progress->Killed())
        return {};

    std::vector<Region2d> regions = regionsOf(tree);
    progress->Child(Collecting)->Done();
    progress->Done();
    return regions;
}
