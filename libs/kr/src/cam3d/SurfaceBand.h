#pragma once

#include "cam3d/DropCutterTarget.h"

namespace cam {

/// The space between a roughing level and the one above, in which passes follow the surface.
struct SurfaceBand {
    /// Drops a pass onto the target and keeps it in the band, at the top wherever it runs close to a higher wall.
    void Follow(CPolyline& pass, const DropCutterTarget& target, const kr::drop_cutter& cutter, double step) const;

    /// Lifts the inner points that have something above the band to either side of them.
    void LiftBesideWalls(CPolyline& pass, const DropCutterTarget& target, const kr::drop_cutter& cutter) const;
    /// Lifts single points that lie far below two neighbours at the top.
    void RemoveSpikes(CPolyline& pass) const;

    double bottom = 0.0;
    double top = 0.0;
    double tolerance = 0.0;
};

} // namespace cam
