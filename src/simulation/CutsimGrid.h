#pragma once

#include "foundation/CZData.h"
#include "relief/tri.h"
#include "simulation/cut_tool_pixel.h"

#include <array>
#include <atomic>
#include <memory>
#include <vector>

namespace kr {
class ThreadPool;
}

/// The simulated stock: the height of the material at each cell, the toolpath that last cut it, and a mesh for each
/// square tile of cells. Its owner locks it; only the tiles' flags are safe to use without that lock.
class CutsimGrid {
public:
    static constexpr int TileSize = 250;

    /// A swept cutter, and the index of the toolpath on whose behalf it cuts.
    struct Sweep {
        std::unique_ptr<const cut_tool_pixel> cutter;
        int index;
    };

    /// Columns [x0, x1) of rows [y0, y1).
    struct Cells {
        int x0;
        int y0;
        int x1;
        int y1;
    };

    /// Cell (0, 0) is centred on `origin`. Lowerings of no more than `tolerance` are ignored. All tiles start dirty.
    CutsimGrid(int nx, int ny, double cell, double stockTop, double stockBottom, const Point2d& origin,
               double tolerance);

    /// Lowers the cells that the cutter reaches, on behalf of the toolpath with that index. True if any changed.
    bool cut(const cut_tool_pixel& cutter, int index);
    /// Gives the heights that cutting with each sweep in turn would, with the rows shared out among the workers.
    bool cut(const std::vector<Sweep>& sweeps, kr::ThreadPool& workers);

    /// Cubic millimetres of stock removed by each of the first 254 toolpaths.
    std::vector<double> volumes() const;

    /// Whether the tile has changed since this was last asked.
    bool takeDirty(int tileX, int tileY) { return dirty[tileY * tilesX + tileX].exchange(false); }

    /// The mesh of every tile, row by row. A changed tile gets a new mesh; none that was handed out ever changes.
    /// Cells no more than `margin` above the stock's bottom become holes for good.
    std::vector<tri_vec_ptr> tileMeshes(double margin, kr::ThreadPool& workers);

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
    static constexpr int IdCount = 256;

    /// One thread's part of a cut: the rows whose number leaves `first` when divided by `stride`, and what it did
    /// there.
    struct Share {
        int first = 0;
        int stride = 1;
        bool changed = false;
        std::array<double, IdCount> removed{};
        std::vector<cut_tool_pixel::Lowered> lowered; ///< of the row at hand
    };

    int nearestCell(double offset, int cells) const;
    Cells cellsUnder(const cut_tool_pixel& cutter) const;
    /// `box` holds the cells under the cutter.
    void cutShare(const cut_tool_pixel& cutter, const Cells& box, int index, Share& share);
    void cutRow(const cut_tool_pixel& cutter, int index, int row, int firstColumn, int lastColumn, Share& share);
    void markDirty(const Cells& cells);
    bool collect(const Share& share);

    Cells cellsOfTile(int tile) const;
    Cells ownCellsOfTile(int tile) const;
    void markThroughCuts(const Cells& cells, double margin);
    void updateTileMeshes(double margin, kr::ThreadPool& workers);

    std::array<double, IdCount> removed{}; ///< Summed lowering for each id.
    std::vector<std::atomic<bool>> dirty;
    std::vector<tri_vec_ptr> meshes;
};
