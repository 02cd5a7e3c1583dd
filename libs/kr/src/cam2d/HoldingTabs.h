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

/// The parameters [t0, t1] of the part of segment p-q within `radius` of `centre`; false for none.
bool SegmentCircleInterval(const Point2d& p, const Point2d& q, const Point2d& centre, double radius, double& t0,
                           double& t1);

/// The parameters [t0, t1] of the part of segment p-q within `radius` of segment a-b; false for none.
bool SegmentCapsuleInterval(const Point2d& p, const Point2d& q, const Point2d& a, const Point2d& b, double radius,
                            double& t0, double& t1);

} // namespace cam
