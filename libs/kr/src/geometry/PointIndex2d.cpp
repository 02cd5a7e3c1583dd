/*
 * Merges points by rounding them to grid nodes and looking up each node's first point.
 */
#include "geometry/PointIndex2d.h"

#include <algorithm>

PointIndex2d::PointIndex2d(double cellSize, int bucketCount)
    : cells(static_cast<std::size_t>(std::max(bucketCount, 1))), inverse_cell_size(1.0 / cellSize)
{
}

int PointIndex2d::Add(const Point2d& p)
{
    const auto nearestNode = kr::GridCell::At(p * inverse_cell_size + Point2d(0.5, 0.5));
    // An existing entry stays untouched; a new one gets the index that push_back fills next.
    const auto [entry, isNew] = cells.try_emplace(nearestNode, static_cast<int>(points.size()));
    if (isNew)
        points.push_back(p);
    return entry->second;
}
