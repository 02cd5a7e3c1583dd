#include "simulation/CutsimGrid.h"

#include "geometry/Point.h"
#include "simulation/cut_tool_pixel.h"

#include <algorithm>
#include <cmath>

namespace {

int tilesFor(int cells)
{
    return static_cast<int>(std::ceil(static_cast<double>(cells) / CutsimGrid::tileSize));
}

} // namespace

CutsimGrid::CutsimGrid(int nx, int ny, double cell, double stockTop, double stockBottom, const Point2d& origin,
                       double tolerance)
    : nx(nx), ny(ny), cell(cell), stockBottom(stockBottom), tolerance(tolerance), tilesX(tilesFor(nx)),
      tilesY(tilesFor(ny)), heights{{}, origin.x, origin.y, cell}
{
    heights.data.Create(nx, ny, {static_cast<float>(stockTop)});
    ids.Create(nx, ny, 0);
    dirty = std::vector<std::atomic<bool>>(tilesX * tilesY);
    for (auto& flag : dirty)
        flag = true;
}

bool CutsimGrid::cut(const cut_tool_pixel& cutter, int index)
{
    if (nx == 0 || ny == 0)
        return false;
    double xmin = 0.0, ymin = 0.0, xmax = 0.0, ymax = 0.0;
    cutter.xy_bounds(xmin, ymin, xmax, ymax);
    const int firstColumn = nearestCell(xmin - heights.originX, nx);
    const int lastColumn = nearestCell(xmax - heights.originX, nx);
    const int firstRow = nearestCell(ymin - heights.originY, ny);
    const int lastRow = nearestCell(ymax - heights.originY, ny);

    bool changed = false;
    for (int row = firstRow; row <= lastRow; ++row)
        changed |= cutRow(cutter, index, row, firstColumn, lastColumn);
    return changed;
}

/// Clamps before converting, so that no coordinate, however wild, leads outside the grid.
int CutsimGrid::nearestCell(double offset, int cells) const
{
    const double index = std::floor(offset / cell + 0.5);
    return index > 0.0 ? static_cast<int>(std::min(index, cells - 1.0)) : 0;
}

bool CutsimGrid::cutRow(const cut_tool_pixel& cutter, int index, int row, int firstColumn, int lastColumn)
{
    const std::span<pixel_t> cells = heights.data.Row(row);
    const double lowest = cutter.bottom_z();
    const double y = heights.originY + row * cell;
    int lastTile = -1;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        const double before = cells[column].z;
        if (lowest >= before)
            continue;
        Point surface(heights.originX + column * cell, y, before);
        if (!cutter.cut_height(surface) || !(surface.z < before - tolerance))
            continue;
        cells[column].z = static_cast<float>(surface.z);
        recordRemoval(column, row, index, before, cells[column].z);

        const int tile = row / tileSize * tilesX + column / tileSize;
        if (tile != lastTile)
            dirty[tile] = true;
        lastTile = tile;
    }
    return lastTile >= 0;
}

void CutsimGrid::recordRemoval(int column, int row, int index, double from, double to)
{
    if (index < 0 || index >= idCount - 1)
        return;
    const int id = index + 1;
    ids.Row(row)[column] = static_cast<unsigned char>(id);
    // Below the stock there is only air.
    removed[id] += std::max(from - std::max(to, stockBottom), 0.0);
}

std::vector<double> CutsimGrid::volumes() const
{
    std::vector<double> result;
    for (int id = 1; id < idCount - 1; ++id)
        result.push_back(cell * cell * removed[id]);
    return result;
}
