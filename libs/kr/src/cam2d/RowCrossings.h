#pragma once

// Where outlines cross a set of horizontal rows, found in one pass over their edges.

#include <vector>

#include "geometry/CPolyline.h"

namespace cam {

/// A vertex of an outline, or a crossing inserted between its vertices.
struct path_point {
    static constexpr int NoRow = -1;

    Point position;
    int row = NoRow; ///< the row that it crosses
    int place = 0;   ///< its index among that row's crossings
};

/// The same crossings seen from both sides, so that a walk can change between a row and an outline.
struct RowCrossings {
    struct Crossing {
        int outline;
        int index;
    };

    const path_point& at(const Crossing& crossing) const { return outlines[crossing.outline][crossing.index]; }

    /// Rings, without a repeated closing point.
    std::vector<std::vector<path_point>> outlines;
    /// From left to right. Crossings 0 and 1, 2 and 3 and so on bound the stretches that are inside.
    std::vector<std::vector<Crossing>> rows;
};

/// The outlines count as closed; the heights of the rows may come in any order. A vertex that only touches a row is no
/// crossing. An edge that lies on a row gives one where the outline passes through, and two where it turns back.
RowCrossings FindRowCrossings(const std::vector<CPolyline>& outlines, const std::vector<double>& heights);

/// The box that rows must span to cover the outlines.
kr::Bounds BoundsOf(const std::vector<CPolyline>& outlines);

/// The heights from `first` up to and including `last`. Throws kr::Exception for an unusable spacing, or when the
/// range is not finite or takes more rows than any machine could cut.
std::vector<double> EvenlySpacedRows(double first, double last, double spacing);

} // namespace cam
