#pragma once

// Puts cutting paths into an order that keeps the travel between them short. Equal input always
// gives the same order, and a closed path keeps its start point.

#include "geometry/CPolyline.h"
#include "geometry/CPolyline2d.h"

#include <vector>

namespace cam {

/// Never reverses a path. A list of two or more entries also loses its empty polylines.
void OrderPaths(std::vector<CPolyline>& paths);

/// With `allowReverse`, a path is turned round where that shortens the travel.
void OrderPaths2d(std::vector<CPolyline2d>& paths, bool allowReverse);
void OrderPaths2dKeepDirection(std::vector<CPolyline2d>& paths);
void OrderPaths2dAllowReverse(std::vector<CPolyline2d>& paths);

/// Orders whole groups, and drops those without a path. Inside a group nothing changes.
void OrderPathGroups(std::vector<std::vector<CPolyline>>& groups);
void OrderPathGroups2d(std::vector<std::vector<CPolyline2d>>& groups);

} // namespace cam
