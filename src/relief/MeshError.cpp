/*
 * Measures how far a height map strays from a flat triangle laid over three of its samples.
 * triangleError sends a small triangle to exactError, which visits single samples, and a larger
 * one to boundedError, which compares whole blocks with the plane. The blocks come from m_pyramid,
 * so buildPyramid has to run before a triangle whose extent exceeds LargestExactExtent is
 * measured.
 */
#include "relief/MeshError.h"

#include "relief/CellRange.h"

#include <cmath>

namespace maptomesh::detail {
namespace {

constexpr int FinestBlock = 4;
constexpr int LargestExactExtent = 16;
/// A large triangle is bounded by the finest level that has fewer blocks than this across it.
constexpr int BlocksAcrossTriangle = 8;

} // namespace

/// One range for each square of `factor` x `factor` finer ranges.
template <typename RangeAt>
MeshError::Level MeshError::summarise(int width, int height, int factor, int blockSize, const RangeAt& rangeAt)
{
    // The counts round up: 10 columns at a factor of 4 give 3 blocks, the last covering 2 columns.
    // No block is left without a cell, so the range can start from its first one.
    Level level{blockSize, (width + factor - 1) / factor, (height + factor - 1) / factor, {}};
    level.ranges.resize(std::size_t(level.blocksX) * level.blocksY);
    art::forEachRow(0, level.blocksY, [&](int j) {
        for (int i = 0; i < level.blocksX; ++i) {
            Range range = rangeAt(i * factor, j * factor);
            for (int y = j * factor; y < std::min((j + 1) * factor, height); ++y) {
                for (int x = i * factor; x < std::min((i + 1) * factor, width); ++x) {
                    const Range part = rangeAt(x, y);
                    range = {std::min(range.low, part.low), std::max(range.high, part.high)};
                }
            }
            level.ranges[std::size_t(j) * level.blocksX + i] = range;
        }
    });
    return level;
}

void MeshError::buildPyramid()
{
    m_pyramid.clear();
    m_pyramid.push_back(summarise(m_map.width(), m_map.height(), FinestBlock, FinestBlock, [this](int x, int y) {
        const auto z = static_cast<float>(height(x, y));
        return Range{z, z};
    }));
    // A map of 100 x 60 samples gives 25 x 15 blocks, then 13 x 8, 7 x 4, 4 x 2 and 2 x 1, where
    // the halving stops.
    while (m_pyramid.back().blocksX > 2 || m_pyramid.back().blocksY > 2) {
        const Level& finer = m_pyramid.back();
        // summarise is done with `finer` before push_back can move the levels, so the reference
        // lasts long enough.
        m_pyramid.push_back(summarise(finer.blocksX, finer.blocksY, 2, 2 * finer.blockSize,
                                      [&](int x, int y) { return finer.at(x, y); }));
    }
}

Plane MeshError::planeThrough(const Corners& corners) const
{
    const auto& [p, q, r] = corners;
    const auto area = static_cast<double>(doubleArea(p, q, r));
    // Corners in a line span no plane, and dividing by the area would fail.
    if (area == 0.0)
        return {};
    const double z = height(p.x, p.y);
    const double toQ = height(q.x, q.y) - z;
    const double toR = height(r.x, r.y) - z;
    // Heights 1, 3 and 1 at (0,0), (2,0) and (0,2) give area 4, toQ 2 and toR 0, hence a = 1, b =
    // 0 and c = 1.
    const double a = (toQ * (r.y - p.y) - toR * (q.y - p.y)) / area;
    const double b = (toR * (q.x - p.x) - toQ * (r.x - p.x)) / area;
    return {a, b, z - a * p.x - b * p.y};
}

double MeshError::triangleError(const Corners& corners) const
{
    const auto& [p, q, r] = corners;
    const Box box{{std::min({p.x, q.x, r.x}), std::min({p.y, q.y, r.y})},
                  {std::max({p.x, q.x, r.x}), std::max({p.y, q.y, r.y})}};
    const int extent = std::max(box.high.x - box.low.x, box.high.y - box.low.y);
    return extent <= LargestExactExtent ? exactError(corners, box) : boundedError(corners, box, extent);
}

double MeshError::exactError(const Corners& corners, const Box& box) const
{
    const auto& [p, q, r] = corners;
    const Plane plane = planeThrough(corners);
    // Makes the inside non-negative for clockwise corners too. Zero passes the test below, so
    // samples on an edge count.
    const int turn = doubleArea(p, q, r) < 0 ? -1 : 1;
    double error = 0.0;
    for (int y = box.low.y; y <= box.high.y; ++y) {
        for (int x = box.low.x; x <= box.high.x; ++x) {
            const Vertex sample{x, y};
            if (std::min({turn * doubleArea(p, q, sample), turn * doubleArea(q, r, sample),
                          turn * doubleArea(r, p, sample)}) >= 0)
                error = std::max(error, std::abs(height(x, y) - plane.at(x, y)));
        }
    }
    return error;
}

/// Whether the box and the triangle lie apart along the normal of one of its edges.
bool MeshError::isSeparated(const Corners& corners, const Box& box)
{
    for (int i = 0; i < 3; ++i) {
        const Vertex& from = corners[i];
        const Vertex& to = corners[(i + 1) % 3];
        // Along this normal the triangle spans 0 to apex, which is negative for clockwise corners.
        // A box that merely touches it is not separated.
        const std::int64_t apex = doubleArea(from, to, corners[(i + 2) % 3]);
        const auto [low, high] =
            std::minmax({doubleArea(from, to, box.low), doubleArea(from, to, box.high),
                         doubleArea(from, to, {box.low.x, box.high.y}), doubleArea(from, to, {box.high.x, box.low.y})});
        if (high < std::min<std::int64_t>(apex, 0) || low > std::max<std::int64_t>(apex, 0))
            return true;
    }
    return false;
}

double MeshError::boundedError(const Corners& corners, const Box& box, int extent) const
{
    // An extent of 20 takes blocks of 4, since 4 * 8 exceeds it, while 32 needs blocks of 8. The
    // last level is left out of the search and so becomes the fallback.
    const Level& level = *std::find_if(m_pyramid.begin(), m_pyramid.end() - 1, [=](const Level& candidate) {
        return candidate.blockSize * BlocksAcrossTriangle > extent;
    });
    const int size = level.blockSize;
    const Plane plane = planeThrough(corners);
    double error = 0.0;
    for (int j = box.low.y / size; j <= box.high.y / size; ++j) {
        for (int i = box.low.x / size; i <= box.high.x / size; ++i) {
            const Vertex low{i * size, j * size};
            const Vertex high{std::min(low.x + size, m_map.width()) - 1, std::min(low.y + size, m_map.height()) - 1};
            if (isSeparated(corners, {low, high}))
                continue;
            // A plane has its extremes over a block at the block's corners. The block may reach
            // beyond the triangle, so the result can exceed the exact error.
            const auto [planeLow, planeHigh] = std::minmax(
                {plane.at(low.x, low.y), plane.at(high.x, low.y), plane.at(low.x, high.y), plane.at(high.x, high.y)});
            error = std::max({error, level.at(i, j).high - planeLow, planeHigh - level.at(i, j).low});
        }
    }
    return error;
}

} // namespace maptomesh::detail
