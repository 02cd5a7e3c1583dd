#pragma once

#include "geometry/CPolyline2d.h"
#include "geometry/Point2d.h"

#include <utility>
#include <vector>

/// A path flattened node by node (`path::segments`), which the node editor keeps for its hit test.
struct PathSegments {
    /// How far a point lies along the whole path, and along its own piece. (0, 0) for the first point of a piece.
    using Fraction = std::pair<double, double>;

    double tolerance = 0.0;
    std::vector<CPolyline2d> pieces;
    std::vector<std::vector<Fraction>> fractions; ///< one for each point of each piece
    double length = 0.0;
    bool closed = false;

    /// The distance to the nearest piece; -1 when there is none.
    double distanceTo(const Point2d& point) const;
};
