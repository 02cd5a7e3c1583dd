#pragma once

// The search for runs of path points that a level arc can replace.

#include "geometry/CPolyline.h"

namespace cam {

/// Lengths are in millimetres.
struct ArcFitSettings {
    double tolerance = 0.0; ///< the farthest that a point may lie from the circle
    int window = 0;         ///< the fewest points of an arc
    double minRadius = 0.0;
    double maxRadius = 0.0;
    double minLength = 0.0;
    double minSweep = 0.0; ///< degrees
    double maxHeightRange = 0.0;
};

struct FittedArc {
    Point centre;
    double radius = 0.0;
    Point start;
    Point end;
    double sweep = 0.0; ///< radians, positive counter-clockwise
    int first = 0;      ///< the indices of `start` and `end` in the path
    int last = 0;
    bool ccw = false;
    double rms = 0.0; ///< of the points' distances from the circle
};

/// Finds the first arc that starts at index `from` or later, and makes it as long as it can be.
bool FindArc(const CPolyline& path, int from, const ArcFitSettings& settings, FittedArc& arc);

} // namespace cam
