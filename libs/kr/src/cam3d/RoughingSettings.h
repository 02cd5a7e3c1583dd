#pragma once

#include <memory>

class CTool;

namespace cam {

/// What 3-D roughing and each of its levels work with. Lengths are in millimetres.
struct RoughingSettings {
    double stepover = 1.0;
    double tolerance = 0.05;
    double stockToLeave = 0.0;
    double stepdown = 1.0;        ///< the largest distance between two levels
    bool followSurface = false;   ///< passes climb the surface up to the level above, instead of staying flat
    bool offsetPocketing = false; ///< nested rings instead of rows
    bool reverseOffsets = false;  ///< the rings run the other way round
    std::shared_ptr<CTool> tool;
};

} // namespace cam
