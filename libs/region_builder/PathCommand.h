#pragma once

#include "geometry/Point2d.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace select_areas {

enum class CommandType : std::int32_t {
    MoveTo = 0,  ///< the new start
    LineTo = 1,  ///< the end point
    QuadTo = 2,  ///< control point, end point
    CubicTo = 3, ///< two control points, end point
    Close = 4,   ///< no point
};

/// One drawing command of the region builder's input and output, in user units.
struct PathCommand {
    CommandType type = CommandType::MoveTo;
    std::vector<Point2d> points;
};

using CommandPath = std::vector<PathCommand>;

/// The stretch of an input command that an edge came from.
struct EdgeSource {
    std::uint64_t pathIndex = 0;
    std::uint64_t commandIndex = 0;
    CommandType commandType = CommandType::LineTo;
    double t0 = 0.0; ///< the curve parameter at the edge's first point
    double t1 = 1.0;

    bool isStraight() const { return commandType == CommandType::LineTo || commandType == CommandType::Close; }
    bool isSameCommand(const EdgeSource& other) const
    {
        return pathIndex == other.pathIndex && commandIndex == other.commandIndex;
    }
};

/// How many points a command uses; the last of them is where it ends.
constexpr std::size_t pointsUsed(CommandType type)
{
    switch (type) {
    case CommandType::MoveTo:
    case CommandType::LineTo:
        return 1;
    case CommandType::QuadTo:
        return 2;
    case CommandType::CubicTo:
        return 3;
    default:
        return 0;
    }
}

} // namespace select_areas
