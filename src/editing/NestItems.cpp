/*
 * Sorts loose vectors into items that can be nested. Closed vectors become regions, each linked to
 * the smallest region around it, and the depth in that chain decides which are items and which
 * belong to one. Open vectors are then attached to the items they pass over. The containment and
 * crossing tests use the integer paths, while the box areas come from the outlines.
 */
#include "editing/NestItems.h"

#include "foundation/progress.h"
#include "geometry/Booleans.h"
#include "nesting/Preparation.h"

using micronest::Box;
using micronest::Path64;
using micronest::Point64;

namespace {

struct Region {
    explicit Region(std::shared_ptr<NestData> source)
        : data(std::move(source)), box(data->integerPath), area(std::abs(ClipperLib::Area(data->integerPath)))
    {
    }

    bool encloses(const Region& other) const
    {
        // The strictly larger area keeps a region from enclosing itself or an exact duplicate, so
        // the parent links cannot form a ring. The cheap area and box tests spare most point
        // tests.
        return area > other.area && box.meets(other.box) &&
               std::ranges::all_of(other.data->integerPath, [&](const Point64& p) {
                   return box.contains(p) && micronest::insideOrOn(p, data->integerPath);
               });
    }

    int depth() const
    {
        int steps = 0;
        for (const Region* above = parent; above; above = above->parent)
            ++steps;
        return steps;
    }

    // Must stay the first member: the initialisers of the box and the area read it after the
    // source has been moved in.
    std::shared_ptr<NestData> data;
    Box box;
    double area;
    // Points into the vector of regions, which must not grow or be reordered once the parents are
    // set.
    const Region* parent = nullptr;
    /// The index of the item that this region is the outer contour of.
    std::optional<std::size_t> item;
};

std::shared_ptr<NestData> nestData(const DocElementExPtr& element, double tolerance)
{
    auto data = std::make_shared<NestData>();
    data->element = element;
    // This call also sets the closed flag, which decides below how the integer path is made.
    data->outline = element->geometry()->polyline(0, data->closed);
    data->outline.Simplify(tolerance);
    data->integerPath = data->closed ? micronest::inflated(micronest::toPath(data->outline), 0.0)
                                     : kr::ToUnorientedPath(data->outline, kr::Rounding::Nearest);
    return data;
}

const Region* smallestAround(const Region& region, const std::vector<Region>& regions)
{
    const Region* smallest = nullptr;
    for (const Region& other : regions) {
        // Comparing areas first avoids the costly enclosure test for regions that could not win
        // anyway.
        if ((!smallest || other.area < smallest->area) && other.encloses(region))
            smallest = &other;
    }
    return smallest;
}

std::vector<NestItem> itemsOf(std::vector<Region>& regions, bool innerAsHoles)
{
    std::vector<NestItem> items;
    for (Region& region : regions) {
        // Of three contours inside one another, at depths 0, 1 and 2, the first and third become
        // items and the second a hole. Without holes only the outermost is an item.
        if (innerAsHoles ? region.depth() % 2 == 0 : !region.parent) {
            region.item = items.size();
            items.push_back({*region.data});
        }
    }
    for (const Region& region : regions) {
        if (region.item)
            continue;
        const Region* owner = region.parent;
        // The walk always ends, because a region without a parent is an item in both modes.
        while (!owner->item)
            owner = owner->parent;
        NestItem& item = items[*owner->item];
        (innerAsHoles ? item.holes : item.attached).push_back(region.data);
    }
    return items;
}

bool liesInHole(const Path64& open, const NestItem& item)
{
    // All points must lie strictly inside one and the same hole; a path that touches its border
    // does not count.
    return std::ranges::any_of(item.holes, [&](const std::shared_ptr<NestData>& hole) {
        return std::ranges::all_of(open,
                                   [&](const Point64& p) { return micronest::strictlyInside(p, hole->integerPath); });
    });
}

} // namespace

bool buildNestItems(const ElementList& selection, std::vector<NestItem>& items, double tolerance, bool innerAsHoles,
                    const std::shared_ptr<kr::progress>& progress)
{
    // Cleared first, so that a kill during the search for parents leaves no items behind.
    items.clear();
    std::vector<Region> regions;
    std::vector<std::shared_ptr<NestData>> openVectors;
    for (const DocElementExPtr& element : selection) {
        if (element->geometry()->polylineCount() != 1)
            continue;
        if (const auto data = nestData(element, tolerance); data->closed)
            regions.emplace_back(data);
        else
            openVectors.push_back(data);
    }

    // All regions must be in place before this loop, since it stores pointers to them.
    for (Region& region : regions) {
        region.parent = smallestAround(region, regions);
        if (progress->Killed())
            return false;
    }
    items = itemsOf(regions, innerAsHoles);

    for (const std::shared_ptr<NestData>& open : openVectors) {
        for (NestItem& item : items) {
            // A path inside a hole also lies within the outer contour, so it has to be ruled out
            // separately.
            if (openPathCrosses(open->integerPath, item.integerPath) && !liesInHole(open->integerPath, item))
                item.attached.push_back(open);
        }
    }
    return !items.empty();
}

void computeBoxAreas(std::vector<NestItem>& items, int rotations)
{
    for (NestItem& item : items) {
        item.boxArea = 0.0;
        for (int rotation = 0; rotation < rotations; ++rotation) {
            CPolyline2d turned = item.outline;
            // Eight rotations turn by 45 degrees each. A square of side 10 has a box of 100
            // unturned and of about 200 at 45 degrees, so 200 is kept.
            turned.Rotate(rotation * 360.0 / rotations, 0.0, 0.0);
            item.boxArea = std::max(item.boxArea, turned.GetBounds().Area());
        }
    }
}

bool openPathCrosses(const Path64& open, const Path64& closed)
{
    if (!Box(open).meets(Box(closed)))
        return false;
    ClipperLib::Clipper clipper;
    clipper.AddPath(open, ClipperLib::ptSubject, false);
    clipper.AddPath(closed, ClipperLib::ptClip, true);
    // Clipper returns open paths only through a PolyTree; with plain paths as the result it
    // throws.
    ClipperLib::PolyTree pieces;
    clipper.Execute(ClipperLib::ctIntersection, pieces, kr::NonZero, kr::NonZero);
    return pieces.ChildCount() > 0;
}
