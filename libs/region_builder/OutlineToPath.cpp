#include "region_builder/OutlineToPath.h"

#include "region_builder/Curves.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace select_areas {

namespace {

constexpr double SameParameter = 1e-6;

/// Whether an edge carries on along the command of the one before. At a curve's crossing with itself it does not,
/// although the command is the same.
bool continuesRun(const Segment& before, const Segment& edge)
{
    if (!before.source || !edge.source)
        return !before.source && !edge.source && before.isExtension == edge.isExtension;
    return edge.source->isSameCommand(*before.source) &&
           (edge.source->isStraight() || std::abs(edge.source->t0 - before.source->t1) <= SameParameter);
}

void startAtRun(Segments& loop)
{
    if (!continuesRun(loop.back(), loop.front()))
        return;
    const auto lastOfRun = std::ranges::adjacent_find(loop, std::not_fn(continuesRun));
    if (lastOfRun != loop.end())
        std::rotate(loop.begin(), std::next(lastOfRun), loop.end());
}

/// Where the pen stands before a command that was drawn.
Point2d commandStart(const CommandPath& input, std::size_t index)
{
    bool closed = false;
    while (index-- > 0) {
        const PathCommand& command = input[index];
        const std::size_t used = pointsUsed(command.type);
        closed = closed || command.type == CommandType::Close;
        if (used > 0 && command.points.size() >= used && (!closed || command.type == CommandType::MoveTo))
            return command.points[used - 1];
    }
    return {};
}

/// The control points and the end of the part of a curve that runs from one parameter to another.
template <typename Curve>
std::vector<Point2d> pieceOf(Curve curve, double from, double to, const Point2d& end)
{
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    if (low > SameParameter || high < 1.0 - SameParameter)
        curve = splitCurve(curve, high).first;
    if (low > SameParameter)
        curve = splitCurve(curve, low / high).second;
    if (from > to)
        std::ranges::reverse(curve);
    curve.back() = end;
    return {curve.begin() + 1, curve.end()};
}

/// Appends the part of an input command between the parameters of `piece`, ending exactly at `end`.
/// False when that part has no length.
bool appendCurvePiece(CommandPath& path, const CommandPath& input, const EdgeSource& piece, const Point2d& end)
{
    const double from = std::clamp(piece.t0, 0.0, 1.0);
    const double to = std::clamp(piece.t1, 0.0, 1.0);
    if (std::abs(from - to) <= SameParameter)
        return false;
    if (piece.isStraight()) {
        path.push_back({CommandType::LineTo, {end}});
        return true;
    }
    const Point2d start = commandStart(input, piece.commandIndex);
    const auto& [type, points] = input[piece.commandIndex];
    path.push_back({type, type == CommandType::QuadTo
                              ? pieceOf(QuadBezier{start, points[0], points[1]}, from, to, end)
                              : pieceOf(CubicBezier{start, points[0], points[1], points[2]}, from, to, end)});
    return true;
}

} // namespace

CommandPath outlineToPath(Segments loop, const std::vector<CommandPath>& input, double scale)
{
    if (loop.empty())
        return {};
    startAtRun(loop);
    const auto unscaled = [scale](const ScaledPoint& point) { return point.toPoint() / scale; };

    CommandPath path{{CommandType::MoveTo, {unscaled(loop.front().a)}}};
    ScaledPoint pen = loop.front().a;
    for (auto first = loop.begin(), last = first; first != loop.end(); first = ++last) {
        while (std::next(last) != loop.end() && continuesRun(*last, *std::next(last)))
            ++last;
        if (!first->source)
            continue;

        // A curve keeps its shape only when it starts at its own start, also after an extension was passed over.
        if (pen != first->a && !first->source->isStraight())
            path.push_back({CommandType::LineTo, {unscaled(first->a)}});
        EdgeSource piece = *first->source;
        piece.t1 = last->source->t1;
        if (!appendCurvePiece(path, input[piece.pathIndex], piece, unscaled(last->b))) {
            for (auto edge = first; edge <= last; ++edge)
                path.push_back({CommandType::LineTo, {unscaled(edge->b)}});
        }
        pen = last->b;
    }
    path.push_back({CommandType::Close, {}});
    return path;
}

} // namespace select_areas
