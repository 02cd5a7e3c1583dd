#pragma once

#include "geometry/CPolyline.h"
#include "geometry/CPolyline2d.h"

#include <memory>
#include <vector>

namespace kr {
class progress;
}

namespace cam {

/// Finds the centre lines of one region, given as closed outlines. The z of every
/// point is the radius of the largest circle there that fits between the outlines.
struct MedialAxis {
    double scale = 1000.0; ///< Integer units per millimetre.
    std::vector<CPolyline> contours;

    std::vector<CPolyline> medialLines;
    std::vector<CPolyline> cornerLines; ///< From a corner of the outline (z 0) to the medial axis.

    void Add(const CPolyline2d& contour);
    void Add(const CPolyline& contour);

    /// Replaces both outputs. Lines whose ends lie within `joinTolerance` (mm) are joined.
    void Build(double joinTolerance, const std::shared_ptr<kr::progress>& progress);
    void Build(double joinTolerance);

    std::vector<CPolyline> GetMedialLines() const { return medialLines; }
};

} // namespace cam
