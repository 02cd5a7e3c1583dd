#pragma once

// The lines along which a cutter touches a model in two places at once.

#include <vector>

#include "operations/DropContext.h"

/// One pencil path, with the higher ground on its right.
struct processed_points {
    CPolyline path;
    bool closed = false;
    bool edge = false; ///< it runs along the model's outer edge, with no surface on one side
};

/// The paths in a net that was built for the context, limited to the operation's own boundaries when it has any.
std::vector<processed_points> FindPencilPaths(const kr::cl_net& net, const cam::DropContext& context,
                                              const MachineRegion::Polylines& own);
