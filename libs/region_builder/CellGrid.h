#pragma once

#include "region_builder/ScaledPoint.h"

#include <cstdint>
#include <vector>

namespace select_areas {

/// A uniform grid whose cells list the boxes that cover them: segments while building, faces for the hit test.
struct CellGrid {
    CellGrid() = default;
    /// About 2 sqrt(n) cells to an axis, kept within the limits given. Each box is listed under its index.
    CellGrid(const std::vector<ScaledBounds>& boxes, int fewestCells, int mostCells, std::int64_t leastCellSize);

    /// The columns (x) and rows (y) that a box covers, clamped into the grid.
    ScaledBounds cellRange(const ScaledBounds& box) const;
    /// The boxes listed in the cells within the distance of the point, row by row, each once.
    std::vector<std::uint64_t> listedNear(const ScaledPoint& p, std::int64_t distance) const;

    ScaledPoint origin;
    std::int64_t cellSize = 1;
    std::int64_t columns = 0;
    std::int64_t rows = 0;
    std::vector<std::vector<std::uint64_t>> cells; ///< row by row
};

} // namespace select_areas
