#pragma once

#include <list>
#include <memory>

#include "cam3d/DropCutterTarget.h"
#include "geometry/Bounds.h"
#include "machining/MachineRegion.h"

namespace kr {
class cl_net;
}

namespace cam {

/// What the stages of one finishing calculation and its linkers know of the model and the cutter. In millimetres.
struct DropContext {
    double SimplifyTolerance() const;
    /// The cutter location over a place; at the bottom of the box where nothing holds the cutter higher.
    kr::cl_point DropAt(const Point2d& place) const { return target->DropAt(place, cutter, box.min.z); }
    /// False when cancelled.
    bool BuildNet(kr::cl_net& net, const std::shared_ptr<kr::progress>& progress) const;
    /// Removes the points above the box, outside the region or, when it has any, outside the operation's own
    /// boundaries.
    void KeepMachinable(std::list<kr::cl_point>& points, const MachineRegion::Polylines& own) const;

    std::shared_ptr<DropCutterTarget> target;
    const MachineRegion::Polylines& region;
    Point origin;
    kr::Bounds box;
    kr::drop_cutter cutter;
    double tolerance;
    double step; ///< between samples
};

} // namespace cam
