/*
 * Arranges boxes as a balanced tree inside one array and searches it by skipping subtrees whose
 * extent misses the query. Building and searching must compute the middle of a range in the same
 * way, since no links are stored.
 */
#include "geometry/BoxIndex.h"

#include <algorithm>

namespace kr {

BoxIndex::BoxIndex(const std::vector<Bounds2d>& boxes)
{
    nodes.reserve(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Bounds2d& box = boxes[i];
        // Coordinates that are not finite would upset the ordering by centre. The id keeps the
        // position in the caller's list, which the skipped boxes would otherwise shift.
        if (box.valid && box.min.IsFinite() && box.max.IsFinite())
            nodes.push_back({box, box, static_cast<int>(i)});
    }
    build(0, nodes.size());
}

void BoxIndex::build(std::size_t first, std::size_t end)
{
    // A lone node already has its own box as its extent.
    if (end - first < 2)
        return;
    Bounds2d extent;
    Bounds2d centres;
    for (std::size_t i = first; i < end; ++i) {
        extent.Include(nodes[i].box);
        centres.Include(nodes[i].box.Center());
    }
    const auto axis = centres.Width() >= centres.Height() ? &Point2d::x : &Point2d::y;
    const std::size_t middle = (first + end) / 2;
    // The split has to come before the recursion: it moves nodes across the range, while each
    // recursive call reorders only its own half.
    std::nth_element(nodes.data() + first, nodes.data() + middle, nodes.data() + end,
                     [axis](const Node& a, const Node& b) { return a.box.Center().*axis < b.box.Center().*axis; });
    nodes[middle].subtree = extent;
    build(first, middle);
    build(middle + 1, end);
}

std::vector<int> BoxIndex::Overlapping(const Bounds2d& box) const
{
    std::vector<int> found;
    collect(0, nodes.size(), box, found);
    // Boxes are found in tree order, not list order. An empty query box finds nothing.
    std::ranges::sort(found);
    return found;
}

void BoxIndex::collect(std::size_t first, std::size_t end, const Bounds2d& box, std::vector<int>& found) const
{
    if (first == end)
        return;
    const std::size_t middle = (first + end) / 2;
    const Node& root = nodes[middle];
    if (!root.subtree.Overlaps(box))
        return;
    if (root.box.Overlaps(box))
        found.push_back(root.id);
    collect(first, middle, box, found);
    collect(middle + 1, end, box, found);
}

} // namespace kr
