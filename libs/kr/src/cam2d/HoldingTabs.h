#pragma once

// Holding tabs: the bridges of material that keep a part in place while it is cut out.

#include "geometry/CPolyline.h"
#include "geometry/Point2d.h"

#include <vector>

namespace cam {

/// A tab on a part's outline.
struct TabPlacement {
    Point2d point;
    Point2d normal; ///< Unit vector towards the side that is cut.
};

/// Gives a cutting loop its height profile: z is `height` where it passes a tab and 0 elsewhere,
/// with vertical steps between. A tab is `width` wide and stands out 1.4 x `reach` along its normal.
void ApplyTabs(CPolyline& polyline, const std::vector<TabPlacement>& tabs, double width, double height, double reach);

/// The part of a path that one tab covers, in fractions of the path's length in plan.
struct TabInterval {
    double a = 0.0;
    double b = 0.0;
    bool wrapped = false; ///< Covers [0, a] and [b, 1], across the start of a closed path, instead of [a, b].
};

/// The path at z 0, stepping straight up to `height` wherever an interval covers it. Under tabs that reach all
/// round it is never cut through, which is better than a part that comes loose.
CPolyline RaiseOverTabs(const CPolyline& path, const std::vector<TabInterval>& intervals, double height);

} // namespace cam
