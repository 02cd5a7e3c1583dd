/*
 * Nests contours and rings by enclosure, then groups the rings into chains and joins each chain's
 * rings into loops where the cutter can go straight across. BuildRingTree finds each polygon's
 * smallest encloser and moves the polygons into a tree. linkAll walks that tree children first,
 * and appends one group of loops for each chain. Chains hold pointers to tree nodes, so the tree
 * must stay unchanged while they are in use.
 */
#include "cam2d/RingTree.h"

#include "cam2d/Encloses.h"
#include "cam2d/Proximity.h"
#include "foundation/progress.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cam {

namespace {

/// For each polygon, the polygons directly inside it; the last entry lists those inside none.
std::vector<std::vector<int>> nest(const std::vector<RingNode>& polygons)
{
    const int count = static_cast<int>(polygons.size());
    std::vector<Bounds2d> boxes;
    std::vector<std::pair<double, int>> sizes;
    for (int i = 0; i < count; ++i) {
        boxes.push_back(kr::PathBounds(polygons[i].polygon));
        sizes.emplace_back(std::abs(ClipperLib::Area(polygons[i].polygon)), i);
    }
    // Stands for the root: larger than any polygon, so the first encloser found replaces it as the
    // parent.
    sizes.emplace_back(std::numeric_limits<double>::infinity(), count);
    const kr::BoxIndex index(boxes);

    std::vector<std::vector<int>> children(count + 1);
    for (int i = 0; i < count; ++i) {
        int parent = count;
        for (const int other : index.Containing(boxes[i].Center())) {
            // Comparing area and then index puts the polygons in a strict order, so none can be
            // its own parent or part of a cycle. With nested areas of 1, 25 and 100, the smallest
            // gets 25 as its parent, whatever order the index gives.
            if (sizes[i] < sizes[other] && sizes[other] < sizes[parent] &&
                Encloses(polygons[other].polygon, polygons[i].polygon))
                parent = other;
        }
        children[parent].push_back(i);
    }
    return children;
}

void adopt(RingNode& node, int index, std::vector<RingNode>& polygons, const std::vector<std::vector<int>>& children)
{
    // The reference to a new child stays valid, because its siblings are added only after its own
    // subtree is complete.
    for (const int child : children[index])
        adopt(node.children.emplace_back(std::move(polygons[child])), child, polygons, children);
}

/// Starts the ring at `start`, which lies on the edge that leaves point `edge`.
void restartOnEdge(CPolyline2d& ring, int edge, const Point2d& start)
{
    // For points a b c d and edge 1, this gives start c d a b start.
    ring.RotateStart((edge + 1) % ring.Size());
    ring.InsertAt(0, start);
    ring.AddPoint(start);
}

using Chain = std::vector<const RingNode*>;

/// A chain is a run of rings on the same side of their contours, with no contour between them.
std::vector<Chain> splitIntoChains(const RingNode& subtree)
{
    std::vector<Chain> chains;
    const RingNode* previous = nullptr;
    CollectPostOrder(subtree, [&](const RingNode& node) {
        if (node.level != 0) {
            if (!previous || previous->level == 0 || previous->aroundContour != node.aroundContour)
                chains.emplace_back();
            chains.back().push_back(&node);
        }
        // A contour adds no ring, but it becomes the previous node and so ends the chain.
        previous = &node;
    });
    return chains;
}

/// The rings from the farthest to the one next to the contour: clockwise around it, counter-clockwise inside it.
std::vector<CPolyline2d> ringsToCut(const Chain& chain)
{
    std::vector<CPolyline2d> rings;
    for (const RingNode* node : chain) {
        ClipperLib::Path polygon = node->polygon;
        kr::OrientPath(polygon, node->aroundContour);
        rings.push_back(kr::FromClipperPath(polygon));
    }
    // Children come first, so rings around a contour arrive nearest first and have to be turned
    // round; those inside it already arrive farthest first.
    if (chain.front()->aroundContour)
        std::ranges::reverse(rings);
    return rings;
}

bool tryToLink(CPolyline2d& loop, CPolyline2d ring, const LinkLimits& limits)
{
    // The ring is this function's own copy, so a refusal leaves the caller's ring at its old
    // start.
    if (!RestartAtNearest(ring, loop.Last(), limits.reach) ||
        !limits.contours.StretchesWithin(loop.Last(), ring.First(), limits.clearance).empty())
        return false;
    loop.Append(ring);
    return true;
}

std::vector<CPolyline2d> linkRings(std::vector<CPolyline2d> rings, const LinkLimits& limits)
{
    std::vector<CPolyline2d> loops;
    for (CPolyline2d& ring : rings) {
        if (!loops.empty() && tryToLink(loops.back(), ring, limits))
            continue;
        RestartAtLongestEdge(ring);
        loops.push_back(std::move(ring));
    }
    return loops;
}

} // namespace

RingNode BuildRingTree(std::vector<RingNode> polygons)
{
    RingNode root;
    // nest reads all the polygons before adopt moves the first one out.
    adopt(root, static_cast<int>(polygons.size()), polygons, nest(polygons));
    return root;
}

void CollectPostOrder(const RingNode& node, const std::function<void(const RingNode&)>& visit)
{
    for (const RingNode& child : node.children)
        CollectPostOrder(child, visit);
    if (!node.polygon.empty())
        visit(node);
}

void linkAll(const RingNode& node, std::vector<std::vector<CPolyline2d>>& groups, const LinkLimits& limits,
             kr::progress& progress)
{
    const std::vector<Chain> chains = splitIntoChains(node);
    progress.Begin(static_cast<int>(chains.size()));
    for (const Chain& chain : chains) {
        if (!progress.Step())
            return;
        std::vector<CPolyline2d> rings = ringsToCut(chain);
        groups.push_back(rings.size() == 1 ? std::move(rings) : linkRings(std::move(rings), limits));
    }
}

void RestartAtLongestEdge(CPolyline2d& ring)
{
    if (ring.Size() < 2)
        return;
    const auto endOf = [&](int edge) { return ring[(edge + 1) % ring.Size()]; };
    int longest = 0;
    for (int edge = 1; edge < ring.Size(); ++edge) {
        // Of equally long edges the first wins. A rectangle of 40 by 10, listed from the origin
        // along its long side, starts at (20, 0).
        if (ring[edge].DistanceSquared(endOf(edge)) > ring[longest].DistanceSquared(endOf(longest)))
            longest = edge;
    }
    restartOnEdge(ring, longest, (ring[longest] + endOf(longest)) / 2.0);
}

bool RestartAtNearest(CPolyline2d& ring, const Point2d& target, double reach)
{
    if (ring.Size() < 2)
        return false;
    int nearestEdge = 0;
    Point2d nearest = ring.First();
    for (int edge = 0; edge < ring.Size(); ++edge) {
        const Point2d candidate = NearestOnSegment(ring[edge], ring[(edge + 1) % ring.Size()], target);
        if (candidate.DistanceSquared(target) < nearest.DistanceSquared(target)) {
            nearest = candidate;
            nearestEdge = edge;
        }
    }
    // Checked before the ring is touched, so that a refusal changes nothing.
    if (nearest.Distance(target) > reach)
        return false;
    restartOnEdge(ring, nearestEdge, nearest);
    return true;
}

} // namespace cam
