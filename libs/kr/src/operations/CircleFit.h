#pragma once

// Circles through runs of path points. A run is given by its first and last index; all distances are in plan.

#include "geometry/CPolyline.h"

namespace cam {

/// False for points in a line. The centre takes the height of one of them.
bool CircleThroughPoints(const Point& p, const Point& q, const Point& r, Point& centre, double& radius);

/// The largest minus the smallest distance from the centre to a point of the run.
double RadialSpread(const CPolyline& path, int first, int last, const Point& centre);

/// The root mean square of the points' distances from the circle.
double RadialRms(const CPolyline& path, int first, int last, const Point& centre, double radius);

/// Searches `levels` grids, the first of which reaches `reach` to each side and each further one half as far, for a
/// centre from which the points, and above all the two ends, are equally far.
void RefineCentre(const CPolyline& path, int first, int last, double reach, int levels, Point& centre);

/// False unless the run is level within `maxHeightRange`, its points lie within `tolerance` of a circle, and its
/// segments are short enough to be taken for that circle's chords.
bool FitCircle(const CPolyline& path, int first, int last, double tolerance, double maxHeightRange, Point& centre,
               double& radius);

/// Whether the run stays within `tolerance` of its chord, or when it is closed, of the line to its middle point.
bool IsStraight(const CPolyline& path, int first, int last, double tolerance);

} // namespace cam
