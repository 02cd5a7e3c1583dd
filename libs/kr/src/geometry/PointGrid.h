#pragma once

#include "geometry/GridCell.h"

#include <vector>

namespace kr {

/// Finds the numbered points near a place in constant time: end points to join, corners to match.
///
/// Cells and points lie in two flat arrays, so that a search touches few cache lines even among a million points.
class PointGrid {
public:
    /// `reach` is the distance that Near looks around.
    explicit PointGrid(double reach);

    /// One id may be added at several points, such as both ends of a stroke.
    void Add(const Point2d& p, int id);

    /// The ids of the points at most `reach` from `p`, ascending and without repeats.
    std::vector<int> Near(const Point2d& p) const;

private:
    static constexpr int None = -1;

    struct Entry {
        Point2d point;
        int id;
        int next; ///< The entry added before this one to the same cell, or None.
    };
    /// A slot of the open-addressed table of cells; `first` is None while the slot is free.
    struct Slot {
        GridCell cell;
        int first = None;
    };

    GridCell cellOf(const Point2d& p) const { return GridCell::At(p / cellSize); }
    std::size_t slotOf(const GridCell& cell) const;
    void grow();

    double reach;
    double cellSize;
    std::vector<Entry> entries;
    std::vector<Slot> cells; ///< A power of two in size, at most half of them in use.
    std::size_t cellsInUse = 0;
};

} // namespace kr
