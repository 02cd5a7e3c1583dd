#pragma once

#include "geometry/CPolyline2d.h"

#include <vector>

/// One polyline as the sweep takes it.
struct SweepContour {
    std::vector<Point2d> points;
};

SweepContour makeSweepContour(const std::vector<Point2d>& points);

/// A place where segments of two contours meet.
struct SweepHit {
    Point2d point;
    int contourA;
    int contourB;
};

/// Finds where the segments of different contours meet, testing only those whose boxes touch.
///
/// Segments are always tested whole. Cutting them at each crossing, as an ordered sweep line must, bends them by
/// a rounding error, which is enough to lose a stroke that ends exactly on one.
class IntersectionSweep {
public:
    struct Segment {
        Point2d from;
        Point2d to;
        int contourId;
    };

    /// Adds the segment p-q, unless it has no length or is not finite.
    void addSegment(const Point2d& p, const Point2d& q, int contourId);

    /// The meeting points from left to right, then upward.
    std::vector<SweepHit> run() const;

private:
    std::vector<Segment> segments;
};

/// Replaces `out` by the points where different contours meet, some of them more than once; an overlap gives both
/// its ends. Contours of fewer than 2 points are removed from the lists.
void collectIntersections(IntersectionSweep& sweep, std::vector<SweepContour>& chains, std::vector<SweepContour>& rings,
                          std::vector<Point2d>& out);

/// The same for polylines: the `closed` ones also have the segment from their last point to their first.
void FindPolylineIntersections(const std::vector<CPolyline2d>& open, const std::vector<CPolyline2d>& closed,
                               std::vector<Point2d>& out);
