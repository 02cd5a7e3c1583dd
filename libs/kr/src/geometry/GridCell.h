#pragma once

#include "geometry/Point2d.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace kr {

/// A square of an endless grid, as the key of a hash table.
struct GridCell {
    std::int64_t column = 0;
    std::int64_t row = 0;

    /// The cell of a position given in cell sizes. What is absurdly far or not a number shares the outermost cells.
    static GridCell At(const Point2d& position)
    {
        constexpr double limit = 1e18;
        const auto line = [](double v) { return std::int64_t(std::floor(std::fmin(std::fmax(v, -limit), limit))); };
        return {line(position.x), line(position.y)};
    }

    bool operator==(const GridCell&) const = default;

    struct Hash {
        std::size_t operator()(const GridCell& cell) const noexcept
        {
            constexpr std::uint64_t goldenRatio = 0x9E3779B97F4A7C15;
            return std::uint64_t(cell.column) * goldenRatio + std::uint64_t(cell.row);
        }
    };
};

} // namespace kr
