/*
 * Cuts a group of loops level by level, so that every loop reaches one level before any goes
 * deeper. The cutter plunges into each loop and returns to the clearance height after it.
 */
#include "cam2d/DepthPasses.h"

#include "cam2d/PassCount.h"
#include "cam2d/ToolpathMoveWriter.h"

#include <algorithm>
#include <cmath>

namespace cam {

bool DepthPasses::Calculate(const std::vector<CPolyline>& group, double startDepth, double endDepth, double stepdown,
                            std::vector<ToolpathMove>& moves) const
{
    // The sign of a depth is ignored: 10 and -10 both mean 10 below zero.
    const double top = -std::abs(startDepth);
    const double bottom = -std::abs(endDepth);
    const std::optional<int> passes = PassCount(top - bottom, stepdown);
    if (!passes)
        return false;
    // Equal depths still get one level, which also keeps the division below from dividing by zero.
    const int levels = std::max(1, *passes);
    const double step = evenSteps ? (top - bottom) / levels : stepdown;

    ToolpathMoveWriter writer(moves);
    const auto cutLoop = [&](const CPolyline& loop, double clearedTo, double level) {
        // The z of a loop point is a height above the bottom. With the bottom at -10, a point at 5
        // is never cut below -5.
        const auto atLevel = [&](const Point& p) { return Point(p.XY(), std::max(level, bottom + p.z)); };
        const Point start = atLevel(loop.First());
        writer.Add(MoveRapidAtClearance(start.x, start.y));
        writer.Add(MoveRapid(start.x, start.y, std::max(clearedTo, start.z) + approach));
        writer.AddFeedPoint(start, plungerate);
        for (int i = 1; i < loop.Size(); ++i)
            writer.AddFeedPoint(atLevel(loop[i]), feedrate);
        writer.Add(MoveRapidAtClearance(loop.Last().x, loop.Last().y));
    };

    progress->Begin(levels * static_cast<int>(group.size()));
    double clearedTo = top;
    for (int i = 1; i <= levels; ++i) {
        const double level = std::max(top - i * step, bottom);
        for (const CPolyline& loop : group) {
            if (!progress->Step())
                return false;
            if (!loop.IsEmpty())
                cutLoop(loop, clearedTo, level);
        }
        // Raised only after the whole group, because a loop not yet cut at this level still has
        // stock up to the previous one.
        clearedTo = level;
    }
    writer.FinishPath(feedrate);
    progress->Finish();
    return true;
}

} // namespace cam
