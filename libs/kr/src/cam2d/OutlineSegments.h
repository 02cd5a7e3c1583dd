#pragma once

// The input of the Voronoi builder, which gives nonsense for segments that meet anywhere but at their ends.

#include "geometry/CPolyline.h"

#include <vector>

namespace cam {

/// An edge of an outline. Its coordinates are whole numbers that fit 32 bits, and its ends differ.
struct OutlineSegment {
    Point2d start;
    Point2d end;
};

/// The edges of the contours on a grid of `scale` units per millimetre. They are split where they cross or touch,
/// which rounding alone can make them do. Throws kr::Exception for a coordinate beyond the grid.
std::vector<OutlineSegment> ToOutlineSegments(const std::vector<CPolyline>& contours, double scale);

} // namespace cam
