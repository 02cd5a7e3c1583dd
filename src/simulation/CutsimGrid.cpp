#include "simulation/CutsimGrid.h"

#include "foundation/Log.h"
#include "foundation/ThreadPool.h"
#include "simulation/TileMesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

/// Fewer cells than this are cut sooner than the workers wake.
constexpr double CellsWorthSharing = 50'000;
/// Shares of a cut for each worker. A worker that the system sets aside for a while then holds up only a small part.
constexpr int SharesPerWorker = 4;
/// How far below the stock's bottom the cells of a hole are put.
constexpr double HoleDepth = 1.0;

int tilesFor(int cells)
{
    return static_cast<int>(std::ceil(static_cast<double>(cells) / CutsimGrid::TileSize));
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
    Share everything;
    cutShare(cutter, cellsUnder(cutter), index, everything);
    return collect(everything);
}

bool CutsimGrid::cut(const std::vector<Sweep>& sweeps, kr::ThreadPool& workers)
{
    std::vector<Cells> boxes;
    boxes.reserve(sweeps.size());
    double work = 0.0;
    for (const Sweep& sweep : sweeps) {
        const Cells& box = boxes.emplace_back(cellsUnder(*sweep.cutter));
        work += double(box.x1 - box.x0) * (box.y1 - box.y0);
    }
    bool changed = false;
    if (work < CellsWorthSharing) {
        for (const Sweep& sweep : sweeps)
            changed |= cut(*sweep.cutter, sweep.index);
        return changed;
    }

    // Every cell meets the sweeps in their order, on one thread, so the result does not depend on the timing.
    const int count = workers.WorkerCount() * SharesPerWorker;
    std::vector<Share> shares(count);
    const auto cutOneShare = [&](int number, int) {
        Share share{number, count, false, {}, {}};
        for (std::size_t i = 0; i < sweeps.size(); ++i)
            cutShare(*sweeps[i].cutter, boxes[i], sweeps[i].index, share);
        shares[number] = std::move(share);
    };
    kr::parallel_for(workers, count, cutOneShare, 1);
    for (const Share& share : shares)
        changed |= collect(share);
    return changed;
}

/// Clamps before converting, so that no coordinate, however wild, leads outside the grid.
int CutsimGrid::nearestCell(double offset, int cells) const
{
    const double index = offset / cell + 0.5;
    return index > 0.0 ? static_cast<int>(std::min(index, cells - 1.0)) : 0;
}

CutsimGrid::Cells CutsimGrid::cellsUnder(const cut_tool_pixel& cutter) const
{
    if (nx == 0 || ny == 0)
        return {};
    double xmin = 0.0, ymin = 0.0, xmax = 0.0, ymax = 0.0;
    cutter.xy_bounds(xmin, ymin, xmax, ymax);
    return {nearestCell(xmin - heights.originX, nx), nearestCell(ymin - heights.originY, ny),
            nearestCell(xmax - heights.originX, nx) + 1, nearestCell(ymax - heights.originY, ny) + 1};
}

void CutsimGrid::cutShare(const cut_tool_pixel& cutter, const Cells& box, int index, Share& share)
{
    const int skipped = (share.first - box.y0 % share.stride + share.stride) % share.stride;
    for (int row = box.y0 + skipped; row < box.y1; row += share.stride) {
        double xmin = heights.originX + box.x0 * cell;
        double xmax = heights.originX + (box.x1 - 1) * cell;
        cutter.narrow_to_row(heights.originY + row * cell, xmin, xmax);
        cutRow(cutter, index, row, nearestCell(xmin - heights.originX, nx), nearestCell(xmax - heights.originX, nx),
               share);
    }
}

void CutsimGrid::cutRow(const cut_tool_pixel& cutter, int index, int row, int firstColumn, int lastColumn, Share& share)
{
    const std::span<pixel_t> cells = heights.data.Row(row);
    std::vector<cut_tool_pixel::Lowered>& lowered = share.lowered;
    lowered.clear();
    cutter.cut_row({cells, heights.originX, cell, heights.originY + row * cell, firstColumn, lastColumn, tolerance},
                   lowered);
    if (lowered.empty())
        return;

    const std::span<unsigned char> cellIds = ids.Row(row);
    const bool hasId = index >= 0 && index < IdCount - 1;
    double lowering = 0.0;
    for (const auto& [column, z] : lowered) {
        const double before = cells[column].z;
        cells[column].z = static_cast<float>(z);
        if (hasId)
            cellIds[column] = static_cast<unsigned char>(index + 1);
        // Below the stock there is only air.
        lowering += std::max(before - std::max<double>(cells[column].z, stockBottom), 0.0);
    }
    markDirty({lowered.front().column, row, lowered.back().column + 1, row + 1});
    share.changed = true;
    if (hasId)
        share.removed[index + 1] += lowering;
}

/// Marks every tile that shows one of the cells, be it only in its overlap with a neighbour.
void CutsimGrid::markDirty(const Cells& cells)
{
    for (int y = std::max(cells.y0 - 1, 0) / TileSize; y <= std::min(cells.y1, ny - 1) / TileSize; ++y) {
        for (int x = std::max(cells.x0 - 1, 0) / TileSize; x <= std::min(cells.x1, nx - 1) / TileSize; ++x) {
            // Reading first keeps the threads from fighting over a flag that is set already.
            if (std::atomic<bool>& flag = dirty[y * tilesX + x]; !flag)
                flag = true;
        }
    }
}

bool CutsimGrid::collect(const Share& share)
{
    for (int id = 0; id < IdCount; ++id)
        removed[id] += share.removed[id];
    return share.changed;
}

std::vector<double> CutsimGrid::volumes() const
{
    std::vector<double> result;
    for (int id = 1; id < IdCount - 1; ++id)
        result.push_back(cell * cell * removed[id]);
    return result;
}

std::vector<tri_vec_ptr> CutsimGrid::tileMeshes(double margin, kr::ThreadPool& workers)
{
    updateTileMeshes(std::abs(margin), workers);
    return meshes;
}

/// A tile reaches one cell into its neighbours, so that no seam shows.
CutsimGrid::Cells CutsimGrid::cellsOfTile(int tile) const
{
    const int x = tile % tilesX * TileSize;
    const int y = tile / tilesX * TileSize;
    return {std::max(x - 1, 0), std::max(y - 1, 0), std::min(x + TileSize + 1, nx), std::min(y + TileSize + 1, ny)};
}

CutsimGrid::Cells CutsimGrid::ownCellsOfTile(int tile) const
{
    const int x = tile % tilesX * TileSize;
    const int y = tile / tilesX * TileSize;
    return {x, y, std::min(x + TileSize, nx), std::min(y + TileSize, ny)};
}

void CutsimGrid::markThroughCuts(const Cells& cells, double margin)
{
    const double thinnest = stockBottom + margin;
    const auto hole = static_cast<float>(stockBottom - HoleDepth);
    for (int row = cells.y0; row < cells.y1; ++row) {
        for (pixel_t& height : heights.data.Row(row).subspan(cells.x0, cells.x1 - cells.x0)) {
            if (height.z <= thinnest)
                height.z = hole;
        }
    }
}

void CutsimGrid::updateTileMeshes(double margin, kr::ThreadPool& workers)
{
    meshes.resize(dirty.size());
    std::vector<int> changed;
    for (int tile = 0; tile < tilesX * tilesY; ++tile) {
        if (takeDirty(tile % tilesX, tile / tilesX) || !meshes[tile])
            changed.push_back(tile);
    }
    // A lowered cell always makes its own tile dirty, so marking the tiles' own cells finds every new hole. Tiles
    // overlap, so all writing is done before the workers read.
    const auto markHoles = [&](int number, int) { markThroughCuts(ownCellsOfTile(changed[number]), margin); };
    const auto rebuild = [&](int number, int) {
        const int tile = changed[number];
        meshes[tile] = std::make_shared<std::vector<tri>>(buildTileMesh(*this, cellsOfTile(tile)));
    };
    try {
        kr::parallel_for(workers, static_cast<int>(changed.size()), markHoles, 1);
        kr::parallel_for(workers, static_cast<int>(changed.size()), rebuild, 1);
    } catch (...) {
        for (const int tile : changed)
            dirty[tile] = true;
        throw;
    }
    kr::LogInfo(fmt::format("Cutsim {} tiles dirty of {}.", changed.size(), meshes.size()));
}
