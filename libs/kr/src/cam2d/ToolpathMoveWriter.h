#pragma once

#include "machining/ToolpathMove.h"

/// Appends to a list of stored moves, joining feed points into polylines and setting the feed rate only when it
/// changes.
class ToolpathMoveWriter {
public:
    /// The last feed rate already in the list counts as set.
    explicit ToolpathMoveWriter(ToolpathMoveList& moves);

    template <class Move>
    void Add(Move move)
    {
        moves.emplace_back(std::move(move));
    }
    void AddFeedPoint(const Point& point, double feedrate);
    /// Feeds straight up to the clearance height.
    void FinishPath(double feedrate);

private:
    void SetFeedrate(double feedrate);

    ToolpathMoveList& moves;
    float currentFeedrate = -1.0f;
};
