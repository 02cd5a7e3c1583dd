#pragma once

// Closed rings that are cut one after the other without lifting the cutter.

#include <utility>
#include <vector>

#include "geometry/BoxIndex.h"
#include "geometry/CPolyline2d.h"
#include "geometry/ClipperPaths.h"

namespace cam {

/// Each ring's last point is joined to the next ring's first by a straight feed move.
using RingChain = std::vector<CPolyline2d>;

/// Joins chains by links that are short and that stay where the cutter's centre may be.
class RingLinker {
public:
    RingLinker(const ClipperLib::Paths& toolCentreArea, double linkDistance);

    /// Puts `chain` in front of the single ring of `target`, restarted at the place nearest to the chain's end, and
    /// leaves `chain` empty. False, with both as they were, when there is no such link.
    bool LinkChainInto(RingChain& target, RingChain& chain) const;
    /// The same for the first of the chains that can be linked.
    bool LinkFirstInto(RingChain& target, const std::vector<RingChain*>& chains) const;

private:
    bool crossesWall(const Point2d& from, const Point2d& to) const;

    double linkDistance;
    std::vector<std::pair<Point2d, Point2d>> walls;
    kr::BoxIndex wallIndex;
};

/// Restarts a closed ring where it bends least, so that entering it leaves the smallest mark.
void StartAtStraightestVertex(CPolyline2d& ring);

/// The chain as one path; with `reverse`, every ring runs the other way round from the same point.
CPolyline2d JoinRings(const RingChain& chain, bool reverse);

} // namespace cam
