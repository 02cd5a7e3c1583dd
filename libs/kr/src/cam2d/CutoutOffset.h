#pragma once

#include "cam2d/HoldingTabs.h"
#include "cam2d/OffsetParameters.h"
#include "geometry/CPolyline2d.h"

#include <vector>

namespace cam {

/// Turns the outlines of parts into the loops along which the cutter frees them from the stock.
struct CutoutOffset : OffsetParameters {
    std::vector<CPolyline2d> contours; ///< Input: closed outlines.
    std::vector<Point2d> tabPoints;    ///< Input: where the user put tabs.

    /// Output: loops whose slots touch share a group, to be cut together level by level. A loop may
    /// be several rings joined end to start, the ring next to the part last.
    std::vector<std::vector<CPolyline2d>> groups;
    std::vector<TabPlacement> tabs; ///< Output: the tab points that lie on an outline.

    /// Appends to `groups` and replaces `tabs`. False when cancelled while offsetting; a later
    /// cancellation shows only on the progress.
    bool Calculate();
};

} // namespace cam
