#include "cam3d/HeightPyramid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "cam3d/GridSpan.h"
#include "machining/DropCutter.h"

namespace art {
namespace {

using kr::GridSpan;

/// A block is four by four of the level below.
constexpr int BlockShift = 2;
constexpr int BlockSide = 1 << BlockShift;
/// A search starts on the finest level where the cutter spans no more blocks than this.
constexpr int WidestSpan = 6;
constexpr double OutOfReach = std::numeric_limits<double>::infinity();

double squared(double value)
{
    return value * value;
}

relief blockMaxima(const relief& fine)
{
    const int width = (fine.width() + BlockSide - 1) / BlockSide;
    const int height = (fine.height() + BlockSide - 1) / BlockSide;
    relief coarse(width, height, std::vector<float>(std::size_t(width) * height, std::numeric_limits<float>::lowest()));
    for (int y = 0; y < fine.height(); ++y) {
        const float* from = fine.row(y);
        float* to = coarse.row(y >> BlockShift);
        for (int x = 0; x < fine.width(); ++x)
            to[x >> BlockShift] = std::max(to[x >> BlockShift], from[x]);
    }
    return coarse;
}

GridSpan blocksOf(const GridSpan& samples, int level)
{
    return {samples.first >> (level * BlockShift), samples.last >> (level * BlockShift)};
}

/// The part of a block that a span of samples covers, on the level below.
GridSpan partsOf(int block, const GridSpan& samples, int levelBelow)
{
    const GridSpan covered = blocksOf(samples, levelBelow);
    return {std::max(covered.first, block * BlockSide), std::min(covered.last, (block + 1) * BlockSide - 1)};
}

} // namespace

/// One drop. `Underside` gives the cutter's height above its tip at a squared distance from the axis, and never falls
/// with the distance, so that a block's highest sample at the block's nearest place bounds all that is in it.
template <typename Underside>
class HeightPyramid::Search {
public:
    Search(const HeightPyramid& pyramid, const Point2d& axis, double reach, Underside underside)
        : pyramid(pyramid), axis(axis), underside(underside), columns(within(axis.x, reach, pyramid.samples.width())),
          rows(within(axis.y, reach, pyramid.samples.height()))
    {
    }

    double run(double floor)
    {
        tip = floor;
        if (columns.IsEmpty() || rows.IsEmpty())
            return tip;
        int level = 0;
        while (std::max(blocksOf(columns, level).Size(), blocksOf(rows, level).Size()) > WidestSpan)
            ++level;
        visit(level, blocksOf(columns, level), blocksOf(rows, level));
        return tip;
    }

private:
    struct Block {
        double bound;
        int x;
        int y;
    };

    GridSpan within(double centre, double reach, int count) const
    {
        // The slack keeps a sample exactly on the rim, whichever way the division rounds.
        constexpr double Slack = 1e-6;
        return GridSpan::Within(std::ceil((centre - reach) / pyramid.cellSize - Slack),
                                std::floor((centre + reach) / pyramid.cellSize + Slack), count);
    }

    double squaredGap(double centre, int block, int level) const
    {
        const int shift = level * BlockShift;
        return squared(kr::DistanceToInterval(centre, (block << shift) * pyramid.cellSize,
                                              (((block + 1) << shift) - 1) * pyramid.cellSize));
    }

    void visit(int level, GridSpan xs, GridSpan ys)
    {
        if (level == 0)
            restOnSamples(xs, ys);
        else
            openBlocks(level, xs, ys);
    }

    void restOnSamples(GridSpan xs, GridSpan ys)
    {
        std::array<double, WidestSpan> gapsX;
        for (int i = 0; i < xs.Size(); ++i)
            gapsX[i] = squared((xs.first + i) * pyramid.cellSize - axis.x);
        double highest = tip;
        for (int y = ys.first; y <= ys.last; ++y) {
            const float* heights = pyramid.samples.row(y) + xs.first;
            const double gapY = squared(y * pyramid.cellSize - axis.y);
            for (int i = 0; i < xs.Size(); ++i)
                highest = std::max(highest, heights[i] - underside(gapsX[i] + gapY));
        }
        tip = highest;
    }

    /// Opens the most promising block first, since its result rules out most of the others.
    void openBlocks(int level, GridSpan xs, GridSpan ys)
    {
        std::array<Block, WidestSpan * WidestSpan> blocks;
        std::array<double, WidestSpan> gapsX;
        for (int x = xs.first; x <= xs.last; ++x)
            gapsX[x - xs.first] = squaredGap(axis.x, x, level);
        int count = 0;
        int best = 0;
        double bestBound = tip;
        for (int y = ys.first; y <= ys.last; ++y) {
            const float* maxima = pyramid.level(level).row(y);
            const double gapY = squaredGap(axis.y, y, level);
            for (int x = xs.first; x <= xs.last; ++x) {
                const double bound = maxima[x] - underside(gapsX[x - xs.first] + gapY);
                best = bound > bestBound ? count : best;
                bestBound = std::max(bestBound, bound);
                blocks[count++] = {bound, x, y};
            }
        }
        std::swap(blocks[0], blocks[best]);
        for (int i = 0; i < count; ++i) {
            if (blocks[i].bound > tip)
                visit(level - 1, partsOf(blocks[i].x, columns, level - 1), partsOf(blocks[i].y, rows, level - 1));
        }
    }

    const HeightPyramid& pyramid;
    Point2d axis;
    Underside underside;
    GridSpan columns; ///< the samples within reach
    GridSpan rows;
    double tip = 0.0;
};

HeightPyramid::HeightPyramid(const relief& samples, double cellSize) : samples(samples), cellSize(cellSize)
{
    for (int top = 0; std::max(level(top).width(), level(top).height()) > WidestSpan; ++top)
        maxima.push_back(blockMaxima(level(top)));
}

double HeightPyramid::restingHeight(const kr::drop_cutter& cutter, const Point2d& axis, double floor) const
{
    const double reach = cutter.GetMaxRadius();
    const auto search = [&]<typename Underside>(Underside underside) {
        return Search<Underside>(*this, axis, reach, underside).run(floor);
    };

    // Plain balls and flat ends make nearly all drops, and have much cheaper formulas. So have flat ends that the
    // stock to leave rounds: their flat needs no square root.
    const double squaredReach = reach * reach;
    if (cutter.cornerRadius == reach)
        return search(
            [=](double d2) { return d2 <= squaredReach ? reach - std::sqrt(squaredReach - d2) : OutOfReach; });
    if (cutter.flatRadius == reach)
        return search([=](double d2) { return d2 <= squaredReach ? 0.0 : OutOfReach; });
    if (!cutter.tapered && cutter.tangencyRadius == reach) {
        const double flat = cutter.flatRadius;
        const double corner = cutter.cornerRadius;
        return search([=](double d2) {
            if (d2 <= flat * flat)
                return 0.0;
            const double distance = std::sqrt(d2);
            if (distance > reach)
                return OutOfReach;
            return corner - std::sqrt(std::max(0.0, squared(corner) - squared(distance - flat)));
        });
    }
    return search([&](double d2) { return cutter.HeightAt(std::sqrt(d2)).value_or(OutOfReach); });
}

} // namespace art
