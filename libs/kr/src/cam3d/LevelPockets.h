#pragma once

// What there is to clear on one level of roughing.

#include "cam2d/PocketTree.h"
#include "machining/MachineRegion.h"

namespace kr {
class cl_net;
}

namespace cam {

/// The outlines, outer and inner, of the area where the net's cutter gets below `height`.
ClipperLib::Paths ReachableArea(const kr::cl_net& net, double height, double tolerance);

/// The parts of that area that lie in the region. When cancelled, they must not be machined.
pocket_sort::PocketList PocketsInRegion(const MachineRegion::Polylines& region, const ClipperLib::Paths& reachable,
                                        kr::progress& progress);

} // namespace cam
