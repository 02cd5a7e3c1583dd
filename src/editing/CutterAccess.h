#pragma once

#include "geometry/CPolyline2d.h"

#include <vector>

/// The outlines of what a round cutter cannot reach while it stays inside the closed outlines. Slivers narrower than
/// about 0.1 mm are left out. May run on any thread; throws kr::Exception for coordinates out of range.
std::vector<CPolyline2d> unreachableAreas(const std::vector<CPolyline2d>& outlines, double cutterDiameter);
