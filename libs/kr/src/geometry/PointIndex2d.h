#pragma once

#include "geometry/GridCell.h"
#include "geometry/Point2d.h"

#include <unordered_map>
#include <vector>

/// Collects distinct points: of all that round to the same place on a fine grid, the first is kept.
class PointIndex2d {
public:
    PointIndex2d(double cellSize, int bucketCount);

    /// The index in `points` of the point that stands for `p`.
    int Add(const Point2d& p);
    void Add(double x, double y) { Add(Point2d(x, y)); }

    std::vector<Point2d> points;

private:
    std::unordered_map<kr::GridCell, int, kr::GridCell::Hash> cells;
    double inverse_cell_size;
};
