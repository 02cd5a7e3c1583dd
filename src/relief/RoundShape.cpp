#include "foundation/Log.h"
#include "foundation/Stopwatch.h"
#include "geometry/Angles.h"
#include "relief/CellRange.h"
#include "relief/DistanceTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace art {
namespace {

constexpr double FlattestAngle = 1.0;
/// A block of at most this many cells a side is painted cell by cell.
constexpr int SmallestBlock = 8;
constexpr int BandHeight = 32;

/// A spherical cap standing on a ridge cell, with its rim at height 0. All lengths are in cells.
struct Disc {
    int column;
    int row;
    double radiusSquared;
    double depth; ///< of the sphere's centre below the rim

    double distanceSquared(int x, int y) const
    {
        return double(x - column) * (x - column) + double(y - row) * (y - row);
    }
    double heightAt(double distanceSquared) const
    {
        return std::sqrt(radiusSquared + depth * depth - distanceSquared) - depth;
    }
    /// Negative inside the sphere. The difference between the powers of two spheres is linear.
    double power(int x, int y, double z) const { return distanceSquared(x, y) + z * (z + 2.0 * depth) - radiusSquared; }
};

/// A rectangle of cells, both ends included.
struct Block {
    int left, bottom, right, top;

    double nearestSquared(const Disc& disc) const
    {
        return disc.distanceSquared(std::clamp(disc.column, left, right), std::clamp(disc.row, bottom, top));
    }
    double farthestSquared(const Disc& disc) const
    {
        return disc.distanceSquared(2 * disc.column > left + right ? left : right,
                                    2 * disc.row > bottom + top ? bottom : top);
    }
};

using Discs = std::vector<const Disc*>;

std::vector<Disc> discsOn(const relief& ridges, double angle)
{
    const double slope = std::tan(kr::DegreesToRadians(std::clamp(std::abs(angle), FlattestAngle, SteepestAngle)));
    std::vector<Disc> discs;
    for (int y = 0; y < ridges.height(); ++y) {
        for (int x = 0; x < ridges.width(); ++x) {
            if (const double radius = ridges.row(y)[x]; radius > 0.0)
                discs.push_back({x, y, radius * radius, radius / slope});
        }
    }
    return discs;
}

/// Drops the discs that miss the block, and those that lie under the highest one all over it. Large shapes have
/// thousands of nearly equal discs, of which a few matter in any one place.
Discs visibleIn(const Block& block, const Discs& candidates)
{
    const int middleX = (block.left + block.right) / 2;
    const int middleY = (block.bottom + block.top) / 2;
    Discs visible;
    const Disc* cover = nullptr;
    double coverHeight = 0.0;
    for (const Disc* disc : candidates) {
        if (block.nearestSquared(*disc) > disc->radiusSquared)
            continue;
        visible.push_back(disc);
        if (disc->power(middleX, middleY, coverHeight) < 0.0 && block.farthestSquared(*disc) <= disc->radiusSquared) {
            cover = disc;
            coverHeight = disc->heightAt(disc->distanceSquared(middleX, middleY));
        }
    }
    if (!cover)
        return visible;

    // A sphere is hidden when its power exceeds the cover's at all corners of the box around the cover's surface.
    const double lowest = cover->heightAt(block.farthestSquared(*cover));
    const double highest = cover->heightAt(block.nearestSquared(*cover));
    std::erase_if(visible, [&](const Disc* disc) {
        const int x = disc->column > cover->column ? block.right : block.left;
        const int y = disc->row > cover->row ? block.top : block.bottom;
        const double z = disc->depth > cover->depth ? lowest : highest;
        return disc->power(x, y, z) > cover->power(x, y, z);
    });
    return visible;
}

struct CapPainter {
    const relief& distances;
    double sampleSize;
    relief& shape;

    void paint(const Block& block, const Discs& candidates) const
    {
        const Discs discs = visibleIn(block, candidates);
        if (discs.empty())
            return;
        if (std::max(block.right - block.left, block.top - block.bottom) < SmallestBlock) {
            paintCells(block, discs);
            return;
        }
        Block first = block;
        Block second = block;
        if (block.right - block.left > block.top - block.bottom) {
            first.right = (block.left + block.right) / 2;
            second.left = first.right + 1;
        } else {
            first.top = (block.bottom + block.top) / 2;
            second.bottom = first.top + 1;
        }
        paint(first, discs);
        paint(second, discs);
    }

    void paintCells(const Block& block, const Discs& discs) const
    {
        for (int y = block.bottom; y <= block.top; ++y) {
            for (int x = block.left; x <= block.right; ++x) {
                if (distances.row(y)[x] > 0.0f)
                    paintCell(x, y, discs);
            }
        }
    }

    void paintCell(int x, int y, const Discs& discs) const
    {
        double height = 0.0;
        bool covered = false;
        for (const Disc* disc : discs) {
            if (disc->power(x, y, height) <= 0.0) {
                height = disc->heightAt(disc->distanceSquared(x, y));
                covered = true;
            }
        }
        if (covered)
            shape.set(x, y, static_cast<float>(height * sampleSize));
    }
};

} // namespace

ReliefPtr roundFromDistanceTransform(const relief& distances, double sampleSize, double angle)
{
    kr::LogInfo("Begin Shape");
    const kr::Stopwatch stopwatch;
    const ReliefPtr shape = distances.clone();
    shape->clear();

    kr::LogInfo("...Begin Skeleton");
    const ReliefPtr ridges = skeleton(distances);
    kr::LogInfo("...Begin Multiply");
    multiplyRelief(*ridges, distances);

    kr::LogInfo("...Begin Shape Map");
    const std::vector<Disc> discs = discsOn(*ridges, angle);
    Discs all;
    for (const Disc& disc : discs)
        all.push_back(&disc);
    const CapPainter painter{distances, sampleSize, *shape};
    forEachRow(0, (shape->height() + BandHeight - 1) / BandHeight, [&](int band) {
        const int end = std::min(shape->height(), (band + 1) * BandHeight);
        painter.paint({0, band * BandHeight, shape->width() - 1, end - 1}, all);
    });

    if (angle <= 0.0)
        shape->map([](float z) { return relief::isEmpty(z) ? z : -z; });
    kr::LogInfo(fmt::format("Done Shape in {} seconds", stopwatch.Seconds()));
    return shape;
}

} // namespace art
