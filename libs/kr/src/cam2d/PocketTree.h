#pragma once

// Sorts loose closed outlines into pockets with their islands. Outlines are level, and keep their height.

#include <memory>
#include <vector>

#include "geometry/CPolyline.h"
#include "geometry/ClipperPaths.h"

namespace kr {
class progress;
}

namespace pocket_sort {

class pocket_node;
using PocketList = std::vector<std::shared_ptr<pocket_node>>;

/// An area to clear. `BuildPocketTree` fills in islands; `InsertContours` and `PlacePolyline` nest and hang things.
class pocket_node {
public:
    /// Takes the contour into the deepest node of this subtree that contains it; false when this node does not.
    bool Insert(const CPolyline& nested, const ClipperLib::Paths& nestedPaths);

    CPolyline contour;
    ClipperLib::Paths paths; ///< the contour, as all tests of containment and overlap see it
    std::vector<CPolyline> islands;
    std::vector<CPolyline> polylines;
    PocketList children;
};

/// Replaces `pockets`. Repeated outlines count once and partly overlapping ones are united; an island that crosses a
/// contour cuts it back. When cancelled, the list is empty or lacks islands, and must not be machined.
void BuildPocketTree(PocketList& pockets, const std::vector<CPolyline>& contours, const std::vector<CPolyline>& islands,
                     const std::shared_ptr<kr::progress>& progress);

/// Appends a pocket for each outer contour of an even-odd area, with the holes directly inside it as its islands.
void AppendPockets(const ClipperLib::Paths& area, double z, PocketList& out);

/// Replaces `out` by the areas that pockets of both lists share, at the height of the first list's pockets.
/// Returns their number, or 0 when cancelled.
int IntersectPocketTrees(const PocketList& first, const PocketList& second, PocketList& out,
                         const std::shared_ptr<kr::progress>& progress);

/// Replaces `tree` by the contours, each under an earlier one that contains it.
void InsertContours(PocketList& tree, const std::vector<CPolyline>& contours);

/// Hangs the polyline under the deepest node of the subtree that holds all its points; false when there is none.
bool PlacePolyline(pocket_node& node, const CPolyline& polyline);

} // namespace pocket_sort
