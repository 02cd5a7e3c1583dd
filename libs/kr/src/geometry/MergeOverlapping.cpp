#include "geometry/Regions.h"

#include "foundation/progress.h"
#include "geometry/Booleans.h"
#include "geometry/BoxIndex.h"
#include "geometry/Owners.h"
#include "geometry/PointGrid.h"

#include <algorithm>
#include <set>

namespace {

/// Outlines whose boxes agree this closely (mm) are compared as possible duplicates.
constexpr double DuplicateBoxTolerance = 0.1;

enum Stage { Loading, Deduplicating, Merging, StageCount };

/// An outline on the grid. It has one path, or none once another outline has absorbed it.
struct Outline {
    ClipperLib::Paths paths;
    Bounds2d box;
    double z;
};

std::vector<Outline> outlinesWithArea(const std::vector<CPolyline>& polylines, kr::progress& progress)
{
    progress.Begin(static_cast<int>(polylines.size()));
    std::vector<Outline> outlines;
    for (const CPolyline& polyline : polylines) {
        if (!progress.Step())
            break;
        ClipperLib::Paths paths = kr::ToClipperPaths(polyline);
        if (!kr::UnionAll(paths, kr::EvenOdd).empty()) {
            const Bounds2d box = kr::PathsBounds(paths);
            outlines.push_back({std::move(paths), box, polyline.First().z});
        }
    }
    progress.Done();
    return outlines;
}

std::vector<Outline> withoutDuplicates(std::vector<Outline> outlines, kr::progress& progress)
{
    progress.Begin(static_cast<int>(outlines.size()));
    std::vector<Outline> kept;
    kr::PointGrid corners(DuplicateBoxTolerance);
    for (Outline& outline : outlines) {
        if (!progress.Step())
            break;
        const auto isCopyOf = [&](int earlier) {
            return kept[earlier].box.max.Distance(outline.box.max) <= DuplicateBoxTolerance &&
                   kr::SameArea(kept[earlier].paths, outline.paths);
        };
        if (std::ranges::none_of(corners.Near(outline.box.min), isCopyOf)) {
            corners.Add(outline.box.min, static_cast<int>(kept.size()));
            kept.push_back(std::move(outline));
        }
    }
    progress.Done();
    return kept;
}

/// False when the outline's edges keep clear of the box, which then lies wholly inside or wholly outside it.
bool edgesMayEnter(const Outline& outline, const Bounds2d& box)
{
    const ClipperLib::Path& path = outline.paths.front();
    Point2d from = kr::FromIntPoint(path.back());
    for (const auto& vertex : path) {
        const Point2d to = kr::FromIntPoint(vertex);
        if (Bounds2d(from, to).Overlaps(box))
            return true;
        from = to;
    }
    return false;
}

/// Unites the two when they partly overlap and make one contour together. A pair that would enclose a hole stays
/// apart, and the even-odd rule then cancels its overlap.
bool tryAbsorb(Outline& outline, Outline& other)
{
    if (!edgesMayEnter(outline, other.box) || !edgesMayEnter(other, outline.box))
        return false;
    ClipperLib::Paths united = kr::Union(other.paths, outline.paths);
    if (united.size() != 1 || kr::Contains(other.paths, outline.paths) || kr::Contains(outline.paths, other.paths))
        return false;
    outline.paths = std::move(united);
    outline.box.Include(other.box);
    other.paths.clear();
    return true;
}

kr::BoxIndex indexOf(const std::vector<Outline>& outlines)
{
    std::vector<Bounds2d> boxes;
    for (const Outline& outline : outlines)
        boxes.push_back(outline.box);
    return kr::BoxIndex(boxes);
}

/// Each outline in turn goes once through the list and absorbs what it can.
void mergeNeighbours(std::vector<Outline>& outlines, kr::progress& progress)
{
    const int count = static_cast<int>(outlines.size());
    progress.Begin(count);
    const kr::BoxIndex original = indexOf(outlines);
    kr::Owners owners(outlines.size());

    for (int i = 0; i < count && progress.Step(); ++i) {
        if (outlines[i].paths.empty())
            continue;
        std::set<int> neighbours;
        const auto addNeighboursOf = [&](int index) {
            for (const int found : original.Overlapping(outlines[index].box))
                neighbours.insert(owners.Of(found));
        };
        addNeighboursOf(i);
        // The set grows during the walk; what joins it behind the current place is passed over.
        for (auto k = neighbours.begin(); k != neighbours.end() && !progress.Killed(); ++k) {
            if (*k != i && tryAbsorb(outlines[i], outlines[*k])) {
                owners.Absorb(i, *k);
                addNeighboursOf(*k);
            }
        }
    }
    progress.Done();
}

} // namespace

void MergeOverlapping(std::vector<CPolyline>& polylines, const std::shared_ptr<kr::progress>& progress)
{
    progress->Split(StageCount);
    std::vector<Outline> outlines = outlinesWithArea(polylines, *progress->Child(Loading));
    outlines = withoutDuplicates(std::move(outlines), *progress->Child(Deduplicating));
    mergeNeighbours(outlines, *progress->Child(Merging));
    if (progress->Killed())
        return;

    polylines.clear();
    for (const Outline& outline : outlines) {
        if (!outline.paths.empty())
            polylines.emplace_back(kr::FromClipperPath(outline.paths.front()), outline.z);
    }
    progress->Done();
}
