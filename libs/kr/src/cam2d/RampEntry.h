#pragma once

// Sloped ways into the material, for cutters that cannot plunge straight down.

#include <utility>

#include "geometry/CPolyline.h"
#include "geometry/Point.h"

namespace cam {

/// Lays the descent to a path's depth along the path itself. The ramp always ends where the cut begins.
class RampEntry {
public:
    explicit RampEntry(CPolyline path) : path(std::move(path)) {}

    /// Fills `ramp` and `cut` for a descent from `startHeight` to the height `depth`. An empty ramp means a plunge.
    /// False when the path has fewer than two points.
    bool Calculate(double startHeight, double depth);

    double rampAngle = 3.0;    ///< degrees, at least 0.25; 90 or more plunges
    double legLength = 25.0;   ///< nominal length of one leg of a back-and-forth ramp on a closed path
    bool backAndForth = false; ///< the ramp begins and ends at the path's first point
    CPolyline path;

    CPolyline ramp;
    CPolyline cut; ///< the path to cut after the ramp; a closed one is restarted where the ramp ends
    bool open = false;
};

/// Fills `out` with a helix that descends around `centre` from `startHeight` (or just above) and ends in the centre.
/// It is built upward, so that with `clockwiseBuild` it is cut counter-clockwise. Empty when there is nothing to
/// descend; a straight plunge when the angle is 90 degrees or more or the diameter is too small for a circle.
void MakeHelixEntry(CPolyline& out, const Point& centre, double startHeight, double diameter, double rampAngle,
                    bool clockwiseBuild);

} // namespace cam
