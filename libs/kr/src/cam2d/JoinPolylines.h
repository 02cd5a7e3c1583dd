#pragma once

// Tidying of the loose pieces of a medial axis.

#include "geometry/CPolyline.h"

#include <vector>

namespace cam {

/// Joins lines whose ends lie less than `distance` apart in plan, keeping both of those points, and moves the
/// lines that close on themselves to `loops`. Returns by how many lines the list has shrunk.
int JoinOpenPolylines(std::vector<CPolyline>& lines, std::vector<CPolyline>& loops, double distance);

/// Removes single points, and two-point lines that are shorter than `length` in space.
void DropShortPolylines(std::vector<CPolyline>& lines, double length);

} // namespace cam
