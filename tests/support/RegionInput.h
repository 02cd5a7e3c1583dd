#pragma once

// Input for the region builder's tests and benchmark.

#include "geometry/CPolyline2d.h"
#include "region_builder/PathCommand.h"

#include <vector>

namespace shapes {

/// Straight commands through the points, with a `Close` where the polyline ends on its start.
inline select_areas::CommandPath commands(const CPolyline2d& polyline)
{
    using select_areas::CommandType;
    select_areas::CommandPath path;
    for (const Point2d& point : polyline)
        path.push_back({path.empty() ? CommandType::MoveTo : CommandType::LineTo, {point}});
    if (polyline.First() == polyline.Last())
        path.back() = {CommandType::Close, {}};
    return path;
}

/// `count` lines 1 mm apart that cross as many others, all turned about the origin.
inline std::vector<select_areas::CommandPath> crossingLines(int count, double degrees)
{
    std::vector<select_areas::CommandPath> lines;
    const auto turned = [&](double x, double y) { return RotatePoint({x, y}, Point2d(), degrees); };
    for (int i = 0; i < count; ++i) {
        lines.push_back(commands({turned(-1, i), turned(count, i)}));
        lines.push_back(commands({turned(i, -1), turned(i, count)}));
    }
    return lines;
}

} // namespace shapes
