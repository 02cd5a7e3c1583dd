/*
 * Builds up a move list in which successive feed points at one rate share a polyline.
 */
#include "cam2d/ToolpathMoveWriter.h"

ToolpathMoveWriter::ToolpathMoveWriter(ToolpathMoveList& moves) : moves(moves)
{
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
        if (const auto* setting = std::get_if<MoveSetFeedrate>(&*move)) {
            currentFeedrate = setting->feedrate;
            break;
        }
    }
}

void ToolpathMoveWriter::AddFeedPoint(const Point& point, double feedrate)
{
    SetFeedrate(feedrate);
    // A feed rate change just appended is the last move now, so the point after it opens a new
    // polyline.
    if (moves.empty() || !std::holds_alternative<MovePolyline>(moves.back()))
        moves.emplace_back(MovePolyline());
    std::get<MovePolyline>(moves.back()).points.emplace_back(point);
}

void ToolpathMoveWriter::FinishPath(double feedrate)
{
    SetFeedrate(feedrate);
    moves.emplace_back(MoveFeedToClearance());
}

void ToolpathMoveWriter::SetFeedrate(double feedrate)
{
    const MoveSetFeedrate setting(feedrate);
    // Compares the rate as the move stores it, so that rounding there cannot pass for a change.
    if (setting.feedrate != currentFeedrate)
        moves.emplace_back(setting);
    currentFeedrate = setting.feedrate;
}
