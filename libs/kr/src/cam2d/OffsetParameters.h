#pragma once

#include "foundation/progress.h"

#include <memory>

namespace cam {

/// The settings that `CutoutOffset` and `RegionInset` share. Lengths are millimetres.
struct OffsetParameters {
    double offset = 6.0;        ///< Distance of the first ring, or of the inset.
    double step = 3.0;          ///< Cutout: distance between rings.
    double toolDiameter = 12.0; ///< Cutout: decides which rings link and which groups touch.
    double tolerance = 0.002;   ///< Inset: how closely arcs are followed.
    double minArea = 0.0;       ///< Inset: smaller loops (mm2) are dropped.
    int count = 1;              ///< Cutout: number of rings.
    bool inside = true;         ///< Cutout: rings go into the contours instead of out of them.
    bool roundJoins = true;     ///< Inset: rounded instead of mitred corners.
    std::shared_ptr<kr::progress> progress = kr::progress::Create();
};

} // namespace cam
