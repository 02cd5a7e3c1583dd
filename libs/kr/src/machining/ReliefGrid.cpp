/*
 * Converts positions in millimetres to cell numbers of a relief and checks that a grid's values
 * are usable. Both conversions share `nearestCell`; `toCell` clamps its result to the grid, while
 * `toCells` keeps outside points outside.
 */
#include "machining/ReliefGrid.h"

#include "geometry/CPolyline2d.h"
#include "machining/relief.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

/// Keeps cell numbers exact in single precision, and sends what is not a number outside the grid.
constexpr double FarthestCell = 1 << 24;

double nearestCell(double distance, double sampleSize)
{
    const double cells = std::fmin(std::fmax(distance / sampleSize, -FarthestCell), FarthestCell);
    // Halves go up: 1.3 mm from the origin at 0.5 mm per cell is 2.6, so cell 3, and -0.5 is cell
    // 0.
    return std::floor(static_cast<float>(cells) + 0.5);
}

} // namespace

bool ReliefGrid::toCell(double x, double y, int& column, int& row) const
{
    const int i = static_cast<int>(nearestCell(x - originX, sampleSize));
    const int j = static_cast<int>(nearestCell(y - originY, sampleSize));
    column = std::max(0, std::min(i, countX - 1));
    row = std::max(0, std::min(j, countY - 1));
    // Judged on the unclamped numbers, as the clamped ones would look inside.
    return i >= 0 && i < countX && j >= 0 && j < countY;
}

bool ReliefGrid::toCells(CPolyline2d& polyline) const
{
    for (Point2d& point : polyline)
        point = {nearestCell(point.x - originX, sampleSize), nearestCell(point.y - originY, sampleSize)};
    return true;
}

bool ReliefGrid::isValid() const
{
    const auto isCount = [](int count) { return count >= 1 && count <= relief::MaxSide; };
    // The product of the counts is taken in 64 bits, so it cannot overflow before it is compared.
    return std::isfinite(sampleSize) && sampleSize > 0.0 && std::isfinite(reserved) && std::isfinite(originX) &&
           std::isfinite(originY) && isCount(countX) && isCount(countY) &&
           std::int64_t(countX) * countY <= relief::MaxCells;
}

} // namespace art
