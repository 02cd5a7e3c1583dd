#pragma once

// Distance maps, and the rounded shape that is built from one.

#include "machining/relief.h"

namespace art {

/// The exact distance, in cells, to the nearest cell that is not 0 or lies on the frame of the map.
ReliefPtr distanceTransform(const relief& map);

/// 1 on the ridges of a distance map, 0 elsewhere.
ReliefPtr skeleton(const relief& distances);

/// Multiplies the cells where neither map is empty; false when the sizes differ.
bool multiplyRelief(relief& target, const relief& source);

/// The union of the spherical caps that stand on the ridge cells and meet the ground at `angle` degrees. The shape
/// points downwards unless the angle is positive.
ReliefPtr roundFromDistanceTransform(const relief& distances, double sampleSize, double angle);

/// The steepest slope, in degrees, that a shape may have.
inline constexpr double SteepestAngle = 89.9;

} // namespace art
