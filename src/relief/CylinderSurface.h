#pragma once

// The geometry of the cylinder component.

#include "relief/CylinderShape.h"

#include <optional>
#include <vector>

/// The angle from the cross-section at which a line touches two elliptic caps, given the length of the axis between
/// their centres, their lengths and their radii. `rise` is how far the second centre lies off the axis towards that
/// line. Nothing when one cap reaches past the other.
std::optional<double> capTangentAngle(double length, double cap1, double cap2, double radius1, double radius2,
                                      double rise = 0.0);

/// The axis of a cylinder in plan.
struct CylinderAxis {
    explicit CylinderAxis(const CylinderShape::Parameters& cylinder);

    double length = 0.0;
    bool vertical = false;
    Point along{1.0, 0.0, 0.0};
    Point across{0.0, 1.0, 0.0};
};

/// The surface as three corners per triangle, fine enough for a grid of `sampleSize`.
std::vector<Point> cylinderTriangles(const CylinderShape::Parameters& cylinder, double sampleSize);
