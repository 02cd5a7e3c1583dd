#pragma once

#include "geometry/Point2d.h"

/// A piece of an ellipse. All angles are in radians.
struct EllipticalArc {
    Point2d centre;
    double rx = 0.0;
    double ry = 0.0;
    double rotation = 0.0;
    double start = 0.0;
    double sweep = 0.0;

    Point2d pointAt(double angle) const;
    Point2d tangentAt(double angle) const;
};

/// The arc between two points that has the radii and the rotation of `arc`, by the conversion that SVG 1.1 describes
/// in its appendix F.6. Radii that are too short grow.
EllipticalArc centredArc(const Point2d& from, const Point2d& to, EllipticalArc arc, bool largeArc, bool sweep);
