/*
 * Hashes points into square cells and chains the points of one cell through a flat array, newest
 * first. Add finds the cell's slot with slotOf, claims it if it is free, and puts the point at the
 * head of the chain. Near walks the chains of the cells around a place and tests the real
 * distances.
 */
#include "geometry/PointGrid.h"

#include <algorithm>
#include <cstdint>

namespace kr {

namespace {

/// With cells this many reaches wide, most searches look into a single cell.
constexpr double ReachesPerCell = 8.0;
constexpr double SmallestCell = 1e-9;
constexpr std::size_t FirstSlotCount = 64;

/// Spreads neighbouring cells over the whole table (the finaliser of SplitMix64).
std::uint64_t mixed(const GridCell& cell)
{
    std::uint64_t h = std::uint64_t(cell.column) * 0x9E3779B97F4A7C15 ^ std::uint64_t(cell.row);
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EB;
    return h ^ (h >> 31);
}

} // namespace

// The lower bound keeps cellOf from dividing by zero when the reach is 0.
PointGrid::PointGrid(double reach)
    : reach(reach), cellSize(std::max(SmallestCell, reach * ReachesPerCell)), cells(FirstSlotCount)
{
}

std::size_t PointGrid::slotOf(const GridCell& cell) const
{
    const std::size_t mask = cells.size() - 1;
    std::size_t slot = mixed(cell) & mask;
    // The probing ends because at least half the slots are free. A cell that was never added
    // yields a free slot, which Near reads as an empty chain.
    while (cells[slot].first != None && !(cells[slot].cell == cell))
        slot = (slot + 1) & mask;
    return slot;
}

void PointGrid::grow()
{
    std::vector<Slot> old(cells.size() * 2);
    old.swap(cells);
    // Each cell needs a new slot under the wider mask; the entries stay put, so the chains still
    // hold.
    for (const Slot& slot : old) {
        if (slot.first != None)
            cells[slotOf(slot.cell)] = slot;
    }
}

void PointGrid::Add(const Point2d& p, int id)
{
    if (!p.IsFinite())
        return;
    const GridCell cell = cellOf(p);
    std::size_t slot = slotOf(cell);
    if (cells[slot].first == None) {
        // With 64 slots the 33rd cell makes the table grow, as 66 exceeds 64. The slot found
        // before is then stale.
        if (2 * (cellsInUse + 1) > cells.size()) {
            grow();
            slot = slotOf(cell);
        }
        cells[slot].cell = cell;
        ++cellsInUse;
    }
    entries.push_back({p, id, cells[slot].first});
    cells[slot].first = static_cast<int>(entries.size() - 1);
}

std::vector<int> PointGrid::Near(const Point2d& p) const
{
    const GridCell low = cellOf(p - Point2d(reach, reach));
    const GridCell high = cellOf(p + Point2d(reach, reach));
    std::vector<int> ids;
    for (auto column = low.column; column <= high.column; ++column) {
        for (auto row = low.row; row <= high.row; ++row) {
            for (int entry = cells[slotOf({column, row})].first; entry != None; entry = entries[entry].next) {
                if (entries[entry].point.Distance(p) <= reach)
                    ids.push_back(entries[entry].id);
            }
        }
    }
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

} // namespace kr
