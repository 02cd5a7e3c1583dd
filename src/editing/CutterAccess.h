#pragma once

// What a round cutter can and cannot clear while it stays inside some closed outlines. The results are outlines too.
// These may run on any thread, and throw kr::Exception for coordinates out of range.

#include "geometry/CPolyline2d.h"

#include <vector>

std::vector<CPolyline2d> reachableAreas(const std::vector<CPolyline2d>& outlines, double cutterDiameter);
/// Slivers narrower than about 0.1 mm are left out.
std::vector<CPolyline2d> unreachableAreas(const std::vector<CPolyline2d>& outlines, double cutterDiameter);
