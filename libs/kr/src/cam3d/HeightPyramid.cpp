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

/// Any cutter, through the height of its underside at a squared distance from the axis.
template <typename Underside>
class AnyShape {
public:
    explicit AnyShape(Underside underside) : underside(underside) {}

    /// What samples are compared with while the tip is at `above`.
    double limit(double above) const { return above; }

    /// Whether the sample could hold the tip above what `limit` was made from.
    bool reaches(double, double, double) const { return true; }

    /// Where the sample holds the tip.
    double rest(double height, double squaredDistance) const { return height - underside(squaredDistance); }

    /// No sample of at most this height, at least this far from the axis, holds the tip higher.
    double bound(double height, double squaredDistance) const { return height - underside(squaredDistance); }

    /// Whether such samples could hold the tip above `above`, where their bound is higher: the bound is exact.
    bool mayHold(double, double, double) const { return true; }

private:
    Underside underside;
};

/// A ball, whose sphere a sample can be compared with without a square root.
class Ball {
public:
    /// `scale` bounds the size of every height that the drop compares.
    Ball(double radius, double scale)
        : radius(radius), squaredRadius(radius * radius), halfCurvature(0.5 / radius),
          slack(RoundingSlack * (1.0 + radius + scale))
    {
    }

    /// A sample holds the tip above `above` when r - √(r² - d²) < height - above, that is when the rise
    /// above + r - height is negative or smaller than √(r² - d²), which compares squared without a root. The slack
    /// keeps every sample that the rounding of either side could let through, so that the search finds exactly what
    /// testing each sample would.
    bool mayHold(double height, double squaredDistance, double above) const
    {
        return reaches(height, squaredDistance, limit(above));
    }

    /// The part of the rise that all samples share, so that each one costs a single subtraction.
    double limit(double above) const { return (above - slack) + radius; }

    bool reaches(double height, double squaredDistance, double limit) const
    {
        const double rise = limit - height;
        const double room = squaredRadius - squaredDistance;
        return (room >= 0.0) & ((rise < 0.0) | (room > rise * rise));
    }

    double rest(double height, double squaredDistance) const
    {
        return height - (radius - std::sqrt(squaredRadius - squaredDistance));
    }

    /// The sphere lies at least d² / 2r above the tip, which needs no root.
    double bound(double height, double squaredDistance) const
    {
        return squaredDistance <= squaredRadius ? height - squaredDistance * halfCurvature + slack : -OutOfReach;
    }

private:
    /// Far above the rounding of doubles, far below any length that a machine could show.
    static constexpr double RoundingSlack = 1e-12;

    double radius;
    double squaredRadius;
    double halfCurvature;
    double slack;
};

} // namespace

/// One drop. The cutter's underside never falls with the distance from the axis, so that a block's highest sample at
/// the block's nearest place bounds all that is in it.
template <typename Shape>
class HeightPyramid::Search {
public:
    Search(const HeightPyramid& pyramid, const Point2d& axis, double reach, Shape shape)
        : pyramid(pyramid), axis(axis), shape(shape), columns(within(axis.x, reach, pyramid.samples.width())),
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
        double squaredGap;
        float height;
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
        double limit = shape.limit(highest);
        for (int y = ys.first; y <= ys.last; ++y) {
            const float* heights = pyramid.samples.row(y) + xs.first;
            const double gapY = squared(y * pyramid.cellSize - axis.y);
            for (int i = 0; i < xs.Size(); ++i) {
                const double squaredDistance = gapsX[i] + gapY;
                if (!shape.reaches(heights[i], squaredDistance, limit))
                    continue;
                const double height = shape.rest(heights[i], squaredDistance);
                if (highest < height) {
                    highest = height;
                    limit = shape.limit(highest);
                }
            }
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
                const double squaredGap = gapsX[x - xs.first] + gapY;
                const double bound = shape.bound(maxima[x], squaredGap);
                best = bound > bestBound ? count : best;
                bestBound = std::max(bestBound, bound);
                blocks[count++] = {bound, squaredGap, maxima[x], x, y};
            }
        }
        std::swap(blocks[0], blocks[best]);
        for (int i = 0; i < count; ++i) {
            if (blocks[i].bound > tip && shape.mayHold(blocks[i].height, blocks[i].squaredGap, tip))
                visit(level - 1, partsOf(blocks[i].x, columns, level - 1), partsOf(blocks[i].y, rows, level - 1));
        }
    }

    const HeightPyramid& pyramid;
    Point2d axis;
    Shape shape;
    GridSpan columns; ///< the samples within reach
    GridSpan rows;
    double tip = 0.0;
};

HeightPyramid::HeightPyramid(const relief& samples, double cellSize) : samples(samples), cellSize(cellSize)
{
    for (int y = 0; y < samples.height(); ++y) {
        const float* heights = samples.row(y);
        for (int x = 0; x < samples.width(); ++x)
            magnitude = std::max(magnitude, std::abs(double(heights[x])));
    }
    for (int top = 0; std::max(level(top).width(), level(top).height()) > WidestSpan; ++top)
        maxima.push_back(blockMaxima(level(top)));
}

double HeightPyramid::restingHeight(const kr::drop_cutter& cutter, const Point2d& axis, double floor) const
{
    const double reach = cutter.GetMaxRadius();
    const auto search = [&]<typename Shape>(Shape shape) {
        return Search<Shape>(*this, axis, reach, shape).run(floor);
    };
    const auto anyShape = [&](auto underside) { return search(AnyShape<decltype(underside)>(underside)); };

    // Plain balls and flat ends make nearly all drops, and have much cheaper formulas. So have flat ends that the
    // stock to leave rounds: their flat needs no square root.
    const double squaredReach = reach * reach;
    if (cutter.cornerRadius == reach)
        return search(Ball(reach, std::abs(floor) + magnitude));
    if (cutter.flatRadius == reach)
        return anyShape([=](double d2) { return d2 <= squaredReach ? 0.0 : OutOfReach; });
    if (!cutter.tapered && cutter.tangencyRadius == reach) {
        const double flat = cutter.flatRadius;
        const double corner = cutter.cornerRadius;
        return anyShape([=](double d2) {
            if (d2 <= flat * flat)
                return 0.0;
            const double distance = std::sqrt(d2);
            if (distance > reach)
                return OutOfReach;
            return corner - std::sqrt(std::max(0.0, squared(corner) - squared(distance - flat)));
        });
    }
    return anyShape([&](double d2) { return cutter.HeightAt(std::sqrt(d2)).value_or(OutOfReach); });
}

} // namespace art
