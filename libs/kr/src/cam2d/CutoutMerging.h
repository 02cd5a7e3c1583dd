#pragma once

// The two merges of the cutout engine: of contours that cross, and of groups whose slots touch.

#include "geometry/ClipperPaths.h"

#include <vector>

namespace kr {
class progress;
}

namespace cam {

/// True when the contours share some area and neither covers the other.
bool PartlyOverlap(const ClipperLib::Path& a, const ClipperLib::Path& b);

/// Drops contours without area and repeated ones, and unites those that partly overlap, keeping the holes that
/// arise. Returns the number of unions. A cancelled call returns 0 and changes nothing.
int MergeOverlappingContours(ClipperLib::Paths& contours, kr::progress& progress);

/// The area that a cutter covers along the loops of a group.
ClipperLib::Paths SweptArea(const std::vector<CPolyline2d>& group, double diameter);

/// Joins the groups whose swept areas overlap. They take the place of the last among them, so that no part is freed
/// before its holes are cut.
void MergeTouchingGroups(std::vector<std::vector<CPolyline2d>>& groups, double diameter, kr::progress& progress);

} // namespace cam
