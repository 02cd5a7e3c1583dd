#include "cam2d/CutoutMerging.h"

#include "foundation/progress.h"
#include "geometry/Booleans.h"
#include "geometry/Offsets.h"

#include <algorithm>
#include <utility>

namespace cam {

namespace {

/// In units.
constexpr double SweptAreaTolerance = 10.0;
/// Only contours whose boxes agree this closely (mm) are compared as possible repeats.
constexpr double RepeatBoxTolerance = 0.1;

struct Contour {
    ClipperLib::Path path;
    Bounds2d box;
    int source = 0; ///< Which union gave it, counted from 1. The pieces of one union are not united again.
};

bool isRepeat(const Contour& a, const Contour& b)
{
    return a.box.min.Distance(b.box.min) <= RepeatBoxTolerance && a.box.max.Distance(b.box.max) <= RepeatBoxTolerance &&
           kr::SameArea({a.path}, {b.path});
}

/// Two equal contours would cancel each other under the even-odd rule.
void addUnlessRepeated(std::vector<Contour>& contours, const ClipperLib::Path& path, int source)
{
    Contour contour{path, kr::PathBounds(path), source};
    if (std::ranges::none_of(contours, [&](const Contour& other) { return isRepeat(contour, other); }))
        contours.push_back(std::move(contour));
}

bool shouldUnite(const Contour& a, const Contour& b)
{
    return (a.source == 0 || a.source != b.source) && a.box.Overlaps(b.box) && PartlyOverlap(a.path, b.path);
}

/// The slots of a group's loops, kept by the original group so that a merge needs no new offset.
struct Slot {
    ClipperLib::Paths area;
    Bounds2d box;
};

bool touch(const std::vector<Slot>& a, const std::vector<Slot>& b)
{
    return std::ranges::any_of(a, [&](const Slot& first) {
        return std::ranges::any_of(b, [&](const Slot& second) {
            return first.box.Overlaps(second.box) && kr::Overlaps(first.area, second.area, kr::NonZero);
        });
    });
}

template <class T>
void moveToFront(std::vector<T>& from, std::vector<T>& to)
{
    std::ranges::move(to, std::back_inserter(from));
    to = std::exchange(from, {});
}

} // namespace

bool PartlyOverlap(const ClipperLib::Path& a, const ClipperLib::Path& b)
{
    return kr::Overlaps({a}, {b}, kr::NonZero) && !kr::Subtract({b}, {a}, kr::NonZero).empty() &&
           !kr::Subtract({a}, {b}, kr::NonZero).empty();
}

int MergeOverlappingContours(ClipperLib::Paths& paths, kr::progress& progress)
{
    progress.Split(2);
    const auto sifting = progress.Child(0);
    sifting->Begin(static_cast<int>(paths.size()));
    std::vector<Contour> contours;
    for (const ClipperLib::Path& path : paths) {
        if (!sifting->Step())
            return 0;
        if (!kr::UnionAll({path}, kr::NonZero).empty())
            addUnlessRepeated(contours, path, 0);
    }

    // Each contour is compared with those before it. A union joins the end of the list and so gets its own turn.
    int unions = 0;
    const auto uniting = progress.Child(1);
    for (std::size_t i = 0; i < contours.size(); ++i) {
        if (!uniting->SetFraction(static_cast<double>(i) / static_cast<double>(contours.size())))
            return 0;
        const auto earlier = contours.begin() + static_cast<std::ptrdiff_t>(i);
        const auto other =
            std::find_if(contours.begin(), earlier, [&](const Contour& c) { return shouldUnite(c, contours[i]); });
        if (other == earlier)
            continue;

        const ClipperLib::Paths united = kr::Union({other->path}, {contours[i].path}, kr::NonZero);
        *other = contours[i] = Contour();
        ++unions;
        for (const ClipperLib::Path& path : united)
            addUnlessRepeated(contours, path, unions);
    }

    paths.clear();
    for (Contour& contour : contours) {
        if (!contour.path.empty())
            paths.push_back(std::move(contour.path));
    }
    progress.Done();
    return unions;
}

ClipperLib::Paths SweptArea(const std::vector<CPolyline2d>& group, double diameter)
{
    ClipperLib::Paths area;
    for (const CPolyline2d& loop : group)
        area.push_back(kr::ToUnorientedPath(loop, kr::Rounding::Nearest));

    const double radius = diameter / 2.0 * kr::UnitsPerMm;
    if (radius != 0.0) {
        area = kr::OffsetByUnits(
            area, radius, {.end = ClipperLib::etOpenRound, .arcTolerance = kr::ProportionalArcTolerance(radius)});
    }
    for (ClipperLib::Path& path : area)
        path = kr::ThinPath(path, SweptAreaTolerance);
    return area;
}

void MergeTouchingGroups(std::vector<std::vector<CPolyline2d>>& groups, double diameter, kr::progress& progress)
{
    progress.Begin(2 * static_cast<int>(groups.size()));
    std::vector<std::vector<Slot>> slots;
    for (const std::vector<CPolyline2d>& group : groups) {
        if (!progress.Step())
            return;
        const ClipperLib::Paths area = SweptArea(group, diameter);
        slots.push_back({{area, kr::PathsBounds(area)}});
    }

    for (std::size_t later = 0; later < groups.size(); ++later) {
        if (!progress.Step())
            return;
        // The earlier groups that are left do not touch each other, so one look at each is enough.
        for (std::size_t earlier = later; earlier-- > 0;) {
            if (touch(slots[earlier], slots[later])) {
                moveToFront(groups[earlier], groups[later]);
                moveToFront(slots[earlier], slots[later]);
            }
        }
    }
    std::erase_if(groups, [](const std::vector<CPolyline2d>& group) { return group.empty(); });
    progress.Done();
}

} // namespace cam
