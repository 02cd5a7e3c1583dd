/*
 * Tests both coordinates of each node's end and control points against kr::MaxCoordinate; NaN and
 * infinity fail the comparison, and an empty outline passes.
 */
#include "files/CoordinateRange.h"

#include "cad2d/path.h"
#include "geometry/ClipperPaths.h"

#include <algorithm>
#include <cmath>

bool isWithinCoordinateRange(const path& outline)
{
    const auto inRange = [](const Point2d& point) {
        return std::abs(point.x) <= kr::MaxCoordinate && std::abs(point.y) <= kr::MaxCoordinate;
    };
    return std::ranges::all_of(outline, [&](const path::node& node) {
        return inRange(node.end) && inRange(node.control1) && inRange(node.control2);
    });
}
