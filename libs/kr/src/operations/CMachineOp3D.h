#pragma once

#include "geometry/Bounds.h"
#include "machining/MachineRegion.h"
#include "operations/CMachineOp.h"

namespace kr {
class cl_geometry;
class cl_net;
} // namespace kr

/// An operation that is calculated from a model, inside a box and a set of boundaries.
class CMachineOp3D : public CMachineOp {
public:
    /// Replaces the moves. `net` is the operation's to build, and operations that are handed the same one may save
    /// each other that work. `origin` is where the model's zero lies in the coordinates of the operation's own
    /// boundaries. False when cancelled or failed: the operation then stays dirty, and its moves must not be cut.
    /// Throws kr::Exception for settings with which the calculation would never end.
    virtual bool Calculate(std::shared_ptr<kr::cl_geometry> geometry, std::shared_ptr<kr::cl_net> net,
                           const kr::Bounds& box, const MachineRegion::Polylines& region, const Point& origin,
                           const std::shared_ptr<kr::progress>& progress) = 0;

    /// Replaces the operation's own boundaries, which limit a finishing pass further.
    virtual bool AddBoundaries(const MachineRegion::Polylines& value);
    virtual void ClearBoundaries();

protected:
    MachineRegion::Polylines boundaries;
};
