#pragma once

#include "geometry/GridCell.h"

#include <unordered_map>
#include <vector>

namespace kr {

/// Finds the numbered points near a place in constant time: end points to join, corners to match.
class PointGrid {
public:
    /// `reach` is the distance that Near looks around.
    explicit PointGrid(double reach);

    /// One id may be added at several points, such as both ends of a stroke.
    void Add(const Point2d& p, int id);

    /// The ids of the points at most `reach` from `p`, ascending and without repeats.
    std::vector<int> Near(const Point2d& p) const;

private:
    struct Entry {
        Point2d point;
        int id;
    };

    GridCell cellOf(const Point2d& p) const { return GridCell::At(p / cellSize); }

    double reach;
    double cellSize;
    std::unordered_multimap<GridCell, Entry, GridCell::Hash> entries;
};

} // namespace kr
