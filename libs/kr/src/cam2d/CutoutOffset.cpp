#include "cam2d/CutoutOffset.h"

#include "cam2d/CutoutMerging.h"
#include "cam2d/Proximity.h"
#include "cam2d/RingTree.h"
#include "geometry/Booleans.h"
#include "geometry/Offsets.h"

#include <algorithm>
#include <optional>

namespace cam {

namespace {

/// Tabs are snapped to a coarser flattening of the outline than the one that is cut.
constexpr double TabSnapDistance = 0.25;
constexpr double RingTolerance = 0.005;
constexpr double LinkReachPerDiameter = 1.1;
/// A link starts and ends on chords, which lie a little nearer to the contour than the arcs they stand for.
constexpr double LinkShareOfOffset = 0.995;

ClipperLib::Paths cleanContours(const std::vector<CPolyline2d>& contours, kr::progress& progress)
{
    ClipperLib::Paths paths = kr::ToClipperPaths(contours, kr::Rounding::Nearest);
    MergeOverlappingContours(paths, progress);
    return kr::UnionAll(paths, kr::EvenOdd);
}

/// The nearest place on the outlines, with a normal that points into the area they enclose.
std::optional<TabPlacement> placeTab(const Point2d& wanted, const std::vector<CPolyline2d>& outlines)
{
    std::optional<TabPlacement> placement;
    double distance = TabSnapDistance;
    for (const CPolyline2d& outline : outlines) {
        for (int i = 1; i < outline.Size(); ++i) {
            const Point2d nearest = NearestOnSegment(outline[i - 1], outline[i], wanted);
            Point2d direction = outline[i] - outline[i - 1];
            if (nearest.Distance(wanted) <= distance && direction.Normalize()) {
                distance = nearest.Distance(wanted);
                placement = TabPlacement{nearest, {-direction.y, direction.x}};
            }
        }
    }
    return placement;
}

/// Appends the rings of every level; false when cancelled.
bool addRings(std::vector<RingNode>& polygons, const ClipperLib::Paths& contours, const OffsetParameters& parameters,
              kr::progress& progress)
{
    progress.Begin(parameters.count);
    for (int level = 1; level <= parameters.count; ++level) {
        const double distance = (parameters.offset + (level - 1) * parameters.step) * kr::UnitsPerMm;
        const ClipperLib::Paths rings = kr::OffsetByUnits(contours, parameters.inside ? -distance : distance,
                                                          {.arcTolerance = kr::ProportionalArcTolerance(distance)});
        for (const ClipperLib::Path& ring : rings) {
            const bool aroundContour = ClipperLib::Orientation(ring) != parameters.inside;
            polygons.push_back({kr::ThinPath(ring, RingTolerance * kr::UnitsPerMm), level, aroundContour, {}});
        }
        if (!progress.Step())
            return false;
        if (rings.empty())
            break;
    }
    return true;
}

} // namespace

bool CutoutOffset::Calculate()
{
    enum Stage { Cleaning, Offsetting, Linking, Grouping, StageCount };
    progress->Split(StageCount);

    const ClipperLib::Paths cleaned = cleanContours(contours, *progress->Child(Cleaning));
    const std::vector<CPolyline2d> outlines = kr::FromClipperPaths(cleaned);

    tabs.clear();
    for (const Point2d& point : tabPoints) {
        if (const std::optional<TabPlacement> tab = placeTab(point, outlines))
            tabs.push_back({tab->point, inside ? tab->normal : -tab->normal});
    }

    std::vector<RingNode> polygons;
    for (const ClipperLib::Path& contour : cleaned)
        polygons.push_back({contour, 0, false, {}});
    if (!addRings(polygons, cleaned, *this, *progress->Child(Offsetting)))
        return false;

    const ContourProximity proximity(outlines);
    const LinkLimits limits{LinkReachPerDiameter * toolDiameter, proximity,
                            LinkShareOfOffset * offset - 2.0 * RingTolerance};
    const RingNode tree = BuildRingTree(std::move(polygons));
    for (const RingNode& node : tree.children)
        linkAll(node, groups, limits, *progress->Child(Linking));

    MergeTouchingGroups(groups, toolDiameter, *progress->Child(Grouping));
    // The ring next to a part frees it, so loops that only widen the slot go first.
    const auto onlyWidens = [&](const CPolyline2d& loop) {
        return !proximity.IsWithin(loop.Last(), offset + step / 2.0);
    };
    for (std::vector<CPolyline2d>& group : groups)
        std::ranges::stable_partition(group, onlyWidens);
    return true;
}

} // namespace cam
