#pragma once

#include "geometry/CPolyline.h"

namespace cam {

/// The same closed polyline, starting `length` (in XY) further along. It comes back unchanged when
/// it is not longer than that.
CPolyline RestartAtLength(const CPolyline& polyline, double length);

} // namespace cam
