#pragma once

// Rounding single corners between straight segments.

#include "elements/DocElementEx.h"

#include <optional>
#include <vector>

/// An arc that is tangent to both sides of a corner.
struct Fillet {
    Point2d from; ///< on the side that arrives at the corner
    Point2d to;
    double radius = 0.0;
    path::Turn turn = path::Turn::CounterClockwise;
};

/// Nothing when the sides lie on one line, or one of them is too short for the radius.
std::optional<Fillet> computeFillet(const Point2d& before, const Point2d& corner, const Point2d& after, double radius);

/// A corner that can take a fillet.
struct FilletCandidate {
    DocElementExPtr element;
    ElementGeometryPtr original; ///< the element's geometry when the corner was found
    int node = 0;
    Point2d corner;
    Fillet fillet;

    /// The original as a path with this one corner rounded, and the same tabs.
    ElementGeometryPtr geometry() const;
};

/// In the order of the elements and their nodes. Text has none.
std::vector<FilletCandidate> findFilletCandidates(const ElementList& elements, double radius);
