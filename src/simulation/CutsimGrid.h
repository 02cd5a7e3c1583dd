#pragma once

#include "foundation/CZData.h"

#include <array>
#include <atomic>
#include <vector>

class cut_tool_pixel;
struct Point2d;

/// The simulated stock: the height of the material at each cell, the toolpath that last cut it, and which square
/// tiles of cells have changed. Its owner locks it; only the tiles' flags are safe to use without that lock.
class CutsimGrid {
public:
    static constexpr int tileSize = 250;

    /// Cell (0, 0) is centred on `origin`. Lowerings of no more than `tolerance` are ignored. All tiles start dirty.
    CutsimGrid(int nx, int ny, double cell, double stockTop, double stockBottom, const Point2d& origin,
               double tolerance);

    /// Lowers the cells that the cutter reaches, on behalf of the toolpath with that index. True if any changed.
    bool cut(const cut_tool_pixel& cutter, int index);

    /// Cubic millimetres of stock removed by each of the first 254 toolpaths.
    std::vector<double> volumes() const;

    /// Whether the tile has changed since this was last asked.
    bool takeDirty(int tileX, int tileY) { return dirty[tileY * tilesX + tileX].exchange(false); }

    const int nx;
    const int ny;
    const double cell;
    const double stockBottom;
    const double tolerance;
    const int tilesX;
    const int tilesY;

    dimensioned_data_map<pixel_t> heights;
    /// 0 for a cell never cut, else one more than the index of the last toolpath that cut it.
    CZData<unsigned char> ids;

private:
    static constexpr int idCount = 256;

    int nearestCell(double offset, int cells) const;
    bool cutRow(const cut_tool_pixel& cutter, int index, int row, int firstColumn, int lastColumn);
    void recordRemoval(int column, int row, int index, double from, double to);

    std::array<double, idCount> removed{}; ///< Summed lowering for each id.
    std::vector<std::atomic<bool>> dirty;
};
