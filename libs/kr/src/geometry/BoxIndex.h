#pragma once

#include "geometry/Bounds2d.h"

#include <cstddef>
#include <vector>

namespace kr {

/// A tree over a fixed list of boxes that finds those meeting a given box in logarithmic time.
class BoxIndex {
public:
    BoxIndex() = default;
    /// Empty boxes and boxes that are not finite are never found.
    explicit BoxIndex(const std::vector<Bounds2d>& boxes);

    /// The positions in the list, ascending, of the boxes that overlap or touch `box`.
    std::vector<int> Overlapping(const Bounds2d& box) const;
    std::vector<int> Containing(const Point2d& p) const { return Overlapping(Bounds2d(p, p)); }

private:
    /// The tree is implicit: the middle node of a range is its root, and the two halves are the subtrees.
    struct Node {
        Bounds2d box;
        Bounds2d subtree;
        int id;
    };

    void build(std::size_t first, std::size_t end);
    void collect(std::size_t first, std::size_t end, const Bounds2d& box, std::vector<int>& found) const;

    std::vector<Node> nodes;
};

} // namespace kr
