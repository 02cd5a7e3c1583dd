#pragma once

// What the engines that offset closed regions have in common: finding the regions, and turning an offset into
// tidy rings.

#include "geometry/ClipperPaths.h"

#include <memory>
#include <vector>

namespace kr {
class progress;
}

namespace cam {

/// A piece of the plane between closed contours.
struct BoundedArea {
    ClipperLib::Paths paths; ///< The outline, counter-clockwise, then its holes, clockwise.
    bool enclosed = false;   ///< Inside an odd number of contours. The area around them all ends at a far frame.
    int nesting = 0;         ///< How many contours lie around it.
};

/// Merges overlapping contours and divides the plane by them, outer areas first. Shrinking the enclosed areas
/// offsets the contours inwards, and shrinking the others offsets them outwards.
std::vector<BoundedArea> DividePlane(const std::vector<CPolyline2d>& contours, double tolerance,
                                     kr::progress& progress);

enum class CornerStyle { Round, Mitred, LongMitred };

/// A closed loop that starts near its lower left corner.
struct OffsetRing {
    CPolyline2d points; ///< Clockwise for an outline, counter-clockwise for a hole.
    bool isHole = false;
};

/// Moves the boundary of an area inwards by `distance` (mm), or outwards when that is negative. Rings that come
/// from the far frame, and those smaller than `minArea` (mm²), are left out.
std::vector<OffsetRing> ShrinkArea(const ClipperLib::Paths& area, double distance, double tolerance,
                                   CornerStyle corners = CornerStyle::Round, double minArea = 0.0);

/// The share of a tolerance that simplifying an offset's input or result may use up.
constexpr double SimplifyTolerance(double tolerance)
{
    return tolerance / 3.0;
}

} // namespace cam
