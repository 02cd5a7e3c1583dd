#include "geometry/PointGrid.h"

#include <algorithm>

namespace kr {

namespace {
/// With cells this many reaches wide, most searches look into one or two of them.
constexpr double ReachesPerCell = 4.0;
constexpr double SmallestCell = 1e-9;
} // namespace

PointGrid::PointGrid(double reach) : reach(reach), cellSize(std::max(SmallestCell, reach * ReachesPerCell)) {}

void PointGrid::Add(const Point2d& p, int id)
{
    if (p.IsFinite())
        entries.emplace(cellOf(p), Entry{p, id});
}

std::vector<int> PointGrid::Near(const Point2d& p) const
{
    const GridCell low = cellOf(p - Point2d(reach, reach));
    const GridCell high = cellOf(p + Point2d(reach, reach));
    std::vector<int> ids;
    for (auto column = low.column; column <= high.column; ++column) {
        for (auto row = low.row; row <= high.row; ++row) {
            const auto [first, end] = entries.equal_range({column, row});
            for (auto entry = first; entry != end; ++entry) {
                if (entry->second.point.Distance(p) <= reach)
                    ids.push_back(entry->second.id);
            }
        }
    }
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

} // namespace kr
