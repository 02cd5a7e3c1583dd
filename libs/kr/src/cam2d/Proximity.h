#pragma once

// Which parts of a straight move come near to something.

#include "geometry/BoxIndex.h"
#include "geometry/CPolyline2d.h"

#include <vector>

namespace cam {

/// A stretch of a segment or a path, as fractions of its length.
struct Stretch {
    double start = 0.0;
    double end = 0.0;
};

/// Sorts stretches and unites those that overlap or lie at most `gap` apart.
std::vector<Stretch> UniteStretches(std::vector<Stretch> stretches, double gap = 0.0);

/// The parameters [t0, t1] of the part of segment p-q within `radius` of `centre`; false for none.
bool SegmentCircleInterval(const Point2d& p, const Point2d& q, const Point2d& centre, double radius, double& t0,
                           double& t1);

/// The parameters [t0, t1] of the part of segment p-q within `radius` of segment a-b; false for none.
bool SegmentCapsuleInterval(const Point2d& p, const Point2d& q, const Point2d& a, const Point2d& b, double radius,
                            double& t0, double& t1);

/// The point of segment a-b, which may have no length, that is nearest to `p`.
Point2d NearestOnSegment(const Point2d& a, const Point2d& b, const Point2d& p);

/// The segments of some contours, indexed to tell quickly what comes near them.
class ContourProximity {
public:
    explicit ContourProximity(const std::vector<CPolyline2d>& contours);

    /// The stretches of segment p-q within `distance` of a contour, in order.
    std::vector<Stretch> StretchesWithin(const Point2d& p, const Point2d& q, double distance) const;
    bool IsWithin(const Point2d& p, double distance) const { return !StretchesWithin(p, p, distance).empty(); }

private:
    std::vector<std::pair<Point2d, Point2d>> segments;
    kr::BoxIndex index;
};

} // namespace cam
