/*
 * Sorts boxes into square cells so that a search near a point reads a few cells instead of every
 * box. Building and searching share one mapping from boxes to cells, so a box is found through any
 * cell it covers. Results are candidates by cell, and may lie farther off than the distance asked
 * for.
 */
#include "region_builder/CellGrid.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace select_areas {

CellGrid::CellGrid(const std::vector<ScaledBounds>& boxes, int fewestCells, int mostCells, std::int64_t leastCellSize)
{
    // Zero columns and rows remain, so every later range is empty.
    if (boxes.empty())
        return;
    ScaledBounds all = boxes.front();
    for (const ScaledBounds& box : boxes)
        all.include(box);

    const std::int64_t width = all.max.x - all.min.x;
    const std::int64_t height = all.max.y - all.min.y;
    const int target = std::clamp(static_cast<int>(2.0 * std::sqrt(boxes.size())), fewestCells, mostCells);
    origin = all.min;
    // The added 1 keeps the size above zero and the count within the target: extent 1000 and
    // target 10 give size 101 and 1000 / 101 + 1 = 10 cells.
    cellSize = std::max(std::max(width, height) / target + 1, leastCellSize);
    columns = width / cellSize + 1;
    rows = height / cellSize + 1;

    cells.resize(columns * rows);
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const ScaledBounds range = cellRange(boxes[index]);
        for (std::int64_t row = range.min.y; row <= range.max.y; ++row) {
            for (std::int64_t column = range.min.x; column <= range.max.x; ++column)
                cells[column + row * columns].push_back(index);
        }
    }
}

// Rounding down matters left of the origin: with cells of 10, a box from -8 to -3 ends in column
// -1, below the clamped start 0.
ScaledBounds CellGrid::cellRange(const ScaledBounds& box) const
{
    // A box beside the grid gets an empty range.
    return {{std::max<std::int64_t>(floorDivide(box.min.x - origin.x, cellSize), 0),
             std::max<std::int64_t>(floorDivide(box.min.y - origin.y, cellSize), 0)},
            {std::min(floorDivide(box.max.x - origin.x, cellSize), columns - 1),
             std::min(floorDivide(box.max.y - origin.y, cellSize), rows - 1)}};
}

std::vector<std::uint64_t> CellGrid::listedNear(const ScaledPoint& p, std::int64_t distance) const
{
    // Caps a huge distance before it is added to coordinates.
    const std::int64_t reach = std::min(distance, MaxCoordinate);
    const ScaledBounds range = cellRange({{p.x - reach, p.y - reach}, {p.x + reach, p.y + reach}});
    std::vector<std::uint64_t> found;
    std::unordered_set<std::uint64_t> seen;
    for (std::int64_t row = range.min.y; row <= range.max.y; ++row) {
        for (std::int64_t column = range.min.x; column <= range.max.x; ++column) {
            for (const std::uint64_t index : cells[column + row * columns]) {
                // A box spanning several cells turns up in each; the first meeting fixes its
                // place.
                if (seen.insert(index).second)
                    found.push_back(index);
            }
        }
    }
    return found;
}

} // namespace select_areas
