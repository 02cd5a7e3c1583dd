#pragma once

// The nested offsets of one pocket, linked into paths.

#include <vector>

#include "geometry/CPolyline2d.h"
#include "geometry/ClipperPaths.h"

namespace kr {
class progress;
}

namespace cam {

struct RingSettings {
    double radius;
    double stepover; ///< must pass `IsUsableStepover`
    double tolerance;
    bool reverse; ///< outer rings run counter-clockwise, those round islands clockwise
};

/// `pocket` is an outer contour with its islands. The progress is only asked whether to stop, which gives no paths.
std::vector<CPolyline2d> PocketRings(const ClipperLib::Paths& pocket, const RingSettings& settings,
                                     const kr::progress& progress);

} // namespace cam
