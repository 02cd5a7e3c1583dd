/*
 * Turns loose polylines into areas to clear, and nests contours and paths inside one another. The
 * build cleans the outlines onto the integer grid, unites those that cross, cuts contours back by
 * crossing islands and then attaches the islands left inside each pocket. That order matters,
 * because each stage relies on outlines the one before has settled. Outlines are found through box
 * indexes that know them by their position in a list. Intersecting two lists and nesting by
 * containment are separate entry points that work on finished nodes.
 */
#include "cam2d/PocketTree.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "foundation/Log.h"
#include "foundation/progress.h"
#include "geometry/Booleans.h"
#include "geometry/BoxIndex.h"

namespace pocket_sort {
namespace {

using ClipperLib::Path;
using ClipperLib::Paths;

constexpr double SmallestArea = 2.0; // square units

/// One counter-clockwise outline. It stays on the integer grid between stages, so that touching outlines keep touching.
struct Outline {
    // The box is taken in the initializer list, before the body moves the path away. Turning each
    // path the same way lets a hole serve as an island outline, and lets non-zero fills add
    // overlapping outlines up instead of cancelling them.
    Outline(Path path, double z) : box(kr::PathBounds(path)), z(z)
    {
        kr::OrientPath(path, false);
        paths.push_back(std::move(path));
    }

    CPolyline polyline() const { return CPolyline(kr::FromClipperPath(paths.front()), z); }

    // One path, or none once the outline has been dropped or absorbed by another. The emptied
    // entry stays in its list, so that positions still match the box index.
    Paths paths;
    Bounds2d box;
    double z;
};

using Outlines = std::vector<Outline>;

double heightOf(const CPolyline& polyline)
{
    return polyline.IsEmpty() ? 0.0 : polyline.First().z;
}

kr::BoxIndex indexOf(const Outlines& outlines)
{
    std::vector<Bounds2d> boxes;
    for (const Outline& outline : outlines)
        boxes.push_back(outline.box);
    return kr::BoxIndex(boxes);
}

// Each outer path becomes an outline of its own, so a contour that an island cuts in two yields
// two pockets. Holes are left out.
void appendOuterPaths(const Paths& paths, double z, Outlines& out)
{
    for (const Path& path : paths) {
        if (ClipperLib::Orientation(path))
            out.emplace_back(path, z);
    }
}

// Nested outlines fail this test whichever is the larger, which keeps them from being united or
// cut.
bool overlapPartly(const Paths& a, const Paths& b)
{
    return kr::Overlaps(a, b) && !kr::Contains(a, b) && !kr::Contains(b, a);
}

std::shared_ptr<pocket_node> makeNode(CPolyline contour, Paths paths)
{
    auto node = std::make_shared<pocket_node>();
    node->contour = std::move(contour);
    node->paths = std::move(paths);
    return node;
}

PocketList makePockets(const Outlines& contours)
{
    PocketList pockets;
    for (const Outline& contour : contours)
        pockets.push_back(makeNode(contour.polyline(), contour.paths));
    return pockets;
}

/// The largest simple piece of each polyline, where that has an area worth the name.
Outlines clean(const std::vector<CPolyline>& polylines)
{
    Outlines outlines;
    for (const CPolyline& polyline : polylines) {
        const Paths largest = kr::CleanContourKeepLargest(polyline);
        // An empty result has area 0 and fails here, so `front()` has a path to return. The sign
        // of an area depends on the path's direction, hence the absolute value.
        if (std::abs(kr::PathsArea(largest)) > SmallestArea)
            outlines.emplace_back(largest.front(), heightOf(polyline));
    }
    return outlines;
}

/// Empties every outline that covers the same area as an earlier one.
void emptyDuplicates(Outlines& outlines, const kr::BoxIndex& index, const kr::progress& progress)
{
    for (int i = 0; i < std::ssize(outlines) && !progress.Killed(); ++i) {
        if (outlines[i].paths.empty())
            continue;
        for (const int later : index.Overlapping(outlines[i].box)) {
            // Looking only at later entries keeps the first of several equals, and with it that
            // one's height.
            if (later > i && kr::SameArea(outlines[i].paths, outlines[later].paths))
                outlines[later].paths.clear();
        }
    }
}

/// Drops repeated outlines and unites those that partly overlap; nested ones stay apart.
Outlines MergeContourList(Outlines outlines, kr::progress& progress)
{
    const kr::BoxIndex index = indexOf(outlines);
    // Repeats must go before anything is united. If A crosses B and B occurs twice, A would absorb
    // one B and then contain the other, which would survive as a nested outline.
    emptyDuplicates(outlines, index, progress);

    Outlines merged;
    progress.Begin(static_cast<int>(outlines.size()));
    for (int i = 0; i < std::ssize(outlines) && progress.Step(); ++i) {
        Paths area = outlines[i].paths;
        if (area.empty())
            continue;
        for (const int neighbour : index.Overlapping(outlines[i].box)) {
            Paths& other = outlines[neighbour].paths;
            if (neighbour == i || other.empty())
                continue;
            if (kr::SameArea(area, other))
                other.clear();
            else if (overlapPartly(area, other))
                area = kr::Union(area, std::exchange(other, {}));
        }
        // The union takes the height of the outline that absorbed the others.
        appendOuterPaths(area, outlines[i].z, merged);
    }
    progress.Done();
    return merged;
}

/// What remains of a contour beside the islands that cross it or coincide with it.
Paths cutBack(const Outline& contour, const Outlines& islands, const kr::BoxIndex& index)
{
    Paths area = contour.paths;
    for (const int i : index.Overlapping(contour.box)) {
        // The test sees the area as cut so far, so a contour that other islands have reduced to
        // exactly this one vanishes as well.
        if (kr::SameArea(area, islands[i].paths))
            return {};
        // An island wholly inside is left for `AssignIslands`, and one that surrounds the contour
        // leaves it whole.
        if (overlapPartly(area, islands[i].paths))
            area = kr::Subtract(area, islands[i].paths);
    }
    return area;
}

void ResolveContoursAndIslands(Outlines& contours, Outlines& islands, kr::progress& progress)
{
    progress.Split(3);
    contours = MergeContourList(std::move(contours), *progress.Child(0));
    islands = MergeContourList(std::move(islands), *progress.Child(1));

    const kr::BoxIndex index = indexOf(islands);
    const auto cutting = progress.Child(2);
    cutting->Begin(static_cast<int>(contours.size()));
    Outlines resolved;
    for (const Outline& contour : contours) {
        // On cancelling, the contours stay united but not cut back; `BuildPocketTree` then makes
        // no pockets from them.
        if (!cutting->Step())
            return;
        appendOuterPaths(cutBack(contour, islands, index), contour.z, resolved);
    }
    contours = std::move(resolved);
}

void AssignIslands(const PocketList& pockets, const Outlines& islands, kr::progress& progress)
{
    const kr::BoxIndex index = indexOf(islands);
    progress.Begin(static_cast<int>(pockets.size()));
    for (const auto& pocket : pockets) {
        Paths inside;
        for (const int i : index.Overlapping(kr::PathsBounds(pocket->paths))) {
            // Pockets are tested independently, so an island inside two nested pockets is given to
            // both.
            if (kr::Contains(pocket->paths, islands[i].paths))
                inside.push_back(islands[i].paths.front());
        }
        Outlines united;
        // An island within another is swallowed here, as both run the same way and the non-zero
        // fill counts them as solid. The result takes the pocket's height, whatever height the
        // islands had.
        appendOuterPaths(kr::UnionAll(inside, kr::NonZero), heightOf(pocket->contour), united);
        for (const Outline& island : united)
            pocket->islands.push_back(island.polyline());
        if (!progress.Step())
            break;
    }
    progress.Done();
}

/// The area that two pockets share, without the islands of either.
Paths sharedArea(const pocket_node& a, const pocket_node& b)
{
    const Paths area = kr::Intersect(a.paths, b.paths);
    if (area.empty())
        return area;
    Paths islands;
    for (const pocket_node* pocket : {&a, &b}) {
        // Islands are stored only as polylines, so they must go back to the integer grid. Rounding
        // to the nearest unit absorbs small conversion errors that truncation could turn into a
        // whole unit.
        for (const CPolyline& island : pocket->islands)
            islands.push_back(kr::ToClipperPath(island, kr::Rounding::Nearest));
    }
    // An island of one pocket can overlap an island of the other. With an even-odd fill their
    // common part would count as pocket again.
    return kr::Subtract(area, islands, kr::NonZero);
}

/// Offers a contour to each node in turn, and makes it a sibling of them when none takes it.
void insertAmong(PocketList& nodes, const CPolyline& contour, const Paths& paths)
{
    // The search stops at the first node that takes the contour, so it is placed once. Nodes
    // already present are not moved: a large contour followed by a small one inside it gives
    // parent and child, the reverse order gives siblings.
    if (std::ranges::none_of(nodes, [&](const auto& node) { return node->Insert(contour, paths); }))
        nodes.push_back(makeNode(contour, paths));
}

// Only the vertices are tested, not the stretches between them, and an empty polyline passes.
// Comparing with zero makes the contour's direction irrelevant.
bool holdsAllPoints(const pocket_node& node, const CPolyline& polyline)
{
    return std::ranges::all_of(polyline, [&](const Point& point) { return node.contour.WindingNumber(point) != 0; });
}

} // namespace

void BuildPocketTree(PocketList& pockets, const std::vector<CPolyline>& contours, const std::vector<CPolyline>& islands,
                     const std::shared_ptr<kr::progress>& progress)
{
    pockets.clear();
    if (contours.empty())
        return;

    progress->Split(2);
    Outlines cleanContours = clean(contours);
    Outlines cleanIslands = clean(islands);
    kr::LogInfo(
        fmt::format("pocket_sort::BuildPocketTree: Removed contours: {} ({} remain), Removed islands {} ({} remain)",
                    contours.size() - cleanContours.size(), cleanContours.size(), islands.size() - cleanIslands.size(),
                    cleanIslands.size()));

    ResolveContoursAndIslands(cleanContours, cleanIslands, *progress->Child(0));
    if (progress->Killed())
        return;
    // The list is flat: a contour inside another becomes a pocket beside it, not a child.
    pockets = makePockets(cleanContours);
    AssignIslands(pockets, cleanIslands, *progress->Child(1));
    progress->Done();
}

void AppendPockets(const Paths& area, double z, PocketList& out)
{
    ClipperLib::PolyTree tree;
    kr::BuildPolyTree(area, tree);
    // `GetNext` also walks into holes, so an outer contour standing inside a hole gets a pocket of
    // its own. A square with a hole that holds a smaller square gives two pockets, the first with
    // one island.
    for (const ClipperLib::PolyNode* outer = tree.GetFirst(); outer; outer = outer->GetNext()) {
        if (outer->IsHole())
            continue;
        const Outline contour(outer->Contour, z);
        out.push_back(makeNode(contour.polyline(), contour.paths));
        for (const ClipperLib::PolyNode* hole : outer->Childs)
            out.back()->islands.push_back(Outline(hole->Contour, z).polyline());
    }
}

int IntersectPocketTrees(const PocketList& first, const PocketList& second, PocketList& out,
                         const std::shared_ptr<kr::progress>& progress)
{
    // `out` must be neither of the input lists, as it is emptied before they are read.
    out.clear();
    progress->Begin(static_cast<int>(first.size()));
    // Only the top level of both lists is compared; children are not visited.
    for (const auto& a : first) {
        if (progress->Killed())
            return 0;
        const Bounds2d box = kr::PathsBounds(a->paths);
        for (const auto& b : second) {
            if (box.Overlaps(kr::PathsBounds(b->paths)))
                AppendPockets(sharedArea(*a, *b), heightOf(a->contour), out);
        }
        progress->Step();
    }
    progress->Done();
    return static_cast<int>(out.size());
}

void InsertContours(PocketList& tree, const std::vector<CPolyline>& contours)
{
    tree.clear();
    for (const CPolyline& contour : contours)
        insertAmong(tree, contour, kr::ToClipperPaths(contour));
}

bool pocket_node::Insert(const CPolyline& nested, const ClipperLib::Paths& nestedPaths)
{
    if (!kr::Contains(paths, nestedPaths))
        return false;
    insertAmong(children, nested, nestedPaths);
    // Polylines hung here earlier may now belong in the new child, so each is placed afresh. The
    // list is emptied first because `PlacePolyline` may append to it during the loop.
    for (const CPolyline& polyline : std::exchange(polylines, {}))
        PlacePolyline(*this, polyline);
    return true;
}

bool PlacePolyline(pocket_node& node, const CPolyline& polyline)
{
    for (const auto& child : node.children) {
        // This cannot fail further down: a child that holds all the points keeps the polyline
        // itself if none of its own children does.
        if (holdsAllPoints(*child, polyline))
            return PlacePolyline(*child, polyline);
    }
    if (!holdsAllPoints(node, polyline))
        return false;
    node.polylines.push_back(polyline);
    return true;
}

} // namespace pocket_sort
