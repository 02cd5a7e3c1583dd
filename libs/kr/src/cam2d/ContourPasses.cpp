/*
 * Cuts one path down to its end depth, pass by pass, entering the material by a ramp or a straight
 * plunge. Both public functions run the same loop, which turns the tab marks into real depths,
 * asks a ramp entry for the moves of each pass and hands them to a sink. One sink stores the moves
 * through a writer, the other drives the output directly and steps the progress. An open path is
 * retracted after each pass that cuts, while a closed one stays in the material until the end.
 */
#include "cam2d/ContourPasses.h"

#include "cam2d/PassCount.h"
#include "cam2d/RampEntry.h"
#include "cam2d/RestartAtLength.h"
#include "cam2d/ToolpathMoveWriter.h"
#include "foundation/progress.h"
#include "machining/COutput.h"

#include <algorithm>
#include <cmath>

namespace {

/// The rapid descent stops this far above the material.
constexpr double ApproachHeight = 0.25;
constexpr double PlungeAngle = 90.0;

struct StoredMoves {
    void enter(const Point& start, double approachZ)
    {
        // After a tool change the cutter may rest on the stock, so the move must name its height.
        writer.Add(MoveRapidAtClearance(start.x, start.y));
        writer.Add(MoveZ(approachZ));
        writer.AddFeedPoint(start, params.plungerate);
    }
    void feed(const CPolyline& points, double feedrate)
    {
        for (const Point& point : points)
            writer.AddFeedPoint(point, feedrate);
    }
    void retract() { writer.FinishPath(params.feedrate); }
    void passDone() {}

    const ContourPassParams& params;
    ToolpathMoveWriter& writer;
};

struct DirectOutput {
    void enter(const Point& start, double approachZ)
    {
        output.RapidXY(Point(start.XY(), output.GetRetractHeight()));
        output.RapidZ(approachZ);
        output.Plunge(start.z);
    }
    void feed(const CPolyline& points, double feedrate)
    {
        // An empty ramp would otherwise set a feed rate that no move uses.
        if (!points.IsEmpty())
            output.SetFeedRate(feedrate);
        for (const Point& point : points)
            output.Linear(point);
    }
    void retract() { output.Retract(); }
    void passDone() { progress.Step(); }

    COutput& output;
    kr::progress& progress;
};

// Without a valid pass count this gives 0, so the loop cuts nothing and no sink is entered.
int passCount(const ContourPassParams& params)
{
    return cam::PassCount(params.startDepth - params.endDepth, params.stepdown).value_or(0);
}

template <class Sink>
void cutPasses(CPolyline path, const ContourPassParams& params, Sink sink)
{
    // The marks only tell tab from no tab. With an end depth of -10 and a tab height of 5, marked
    // points go to -5 and the others to -10.
    for (Point& point : path)
        point.z = point.z > 0.0 ? params.endDepth + params.tabHeight : params.endDepth;
    cam::RampEntry entry(std::move(path));
    entry.rampAngle = params.enableRamping ? params.rampAngle : PlungeAngle;

    bool inMaterial = false;
    for (int pass = 0, passes = passCount(params); pass < passes; ++pass) {
        const double top = params.startDepth - pass * params.stepdown;
        // The last pass is held at the end depth: from 0 to -10 with a stepdown of 3, the fourth
        // pass would reach -12 and is cut at -10.
        const double level = std::max(params.startDepth - (pass + 1) * params.stepdown, params.endDepth);
        if (!entry.Calculate(top, level) || entry.cut.IsEmpty())
            continue;

        if (!inMaterial) {
            const Point start = entry.ramp.IsEmpty() ? entry.cut.First() : entry.ramp.First();
            // A start on a tab can lie above the top of this pass. With the top at -6 and the
            // start at -5, the rapid stops at -4.75 and not inside the tab.
            sink.enter(start, std::max(top, start.z) + ApproachHeight);
        }
        sink.feed(entry.ramp, params.rampFeed);
        sink.feed(entry.cut, params.feedrate);

        inMaterial = !entry.open;
        if (entry.open) {
            sink.retract();
        } else if (!entry.ramp.IsEmpty()) {
            // The cut ended where the ramp did, and the next ramp has to go on from there.
            entry.path = cam::RestartAtLength(entry.path, std::fmod(entry.ramp.LengthXY(), entry.path.LengthXY()));
        }
        sink.passDone();
    }
    if (inMaterial)
        sink.retract();
}

} // namespace

void WritePathMoves(const CPolyline& markedPath, const ContourPassParams& params, ToolpathMoveWriter& writer)
{
    cutPasses(markedPath, params, StoredMoves{params, writer});
}

void OutputPathMoves(const CPolyline& markedPath, const ContourPassParams& params, COutput& output,
                     kr::progress& progress)
{
    progress.Begin(passCount(params));
    cutPasses(markedPath, params, DirectOutput{output, progress});
}
