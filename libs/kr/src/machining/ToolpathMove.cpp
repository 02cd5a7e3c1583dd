/*
 * Replays stored moves as calls on an output, shifted so that the given origin becomes zero. One
 * Replay object serves the whole list, because later moves depend on where earlier ones left the
 * cutter: the position and its two known flags carry over from move to move. Rapids with a height
 * of their own are capped at the clearance, while feeds along a polyline go as deep or as high as
 * stored. Progress advances once per move and can end the replay early.
 */
#include "machining/ToolpathMove.h"

#include <algorithm>

#include "foundation/progress.h"
#include "machining/COutput.h"
#include "machining/CTool.h"

namespace {

/// Writes stored moves to an output, and follows where they leave the cutter.
class Replay {
public:
    Replay(COutput& output, const Point& origin, double clearance)
        : output(output), origin(origin), clearance(clearance)
    {
    }

    void operator()(const MoveRetract&) { rapidZ(clearance); }
    void operator()(const MoveSetFeedrate& move) { output.SetFeedRate(move.feedrate); }
    void operator()(const MoveZ& move) { rapidZ(cappedHeight(move.z)); }
    void operator()(const MoveRapid& move) { rapid(move.x, move.y, cappedHeight(move.z)); }
    void operator()(const MoveRapidAtClearance& move) { rapid(move.x, move.y, clearance); }
    void operator()(const MoveComment& move) { output.Comment(move.text); }

    void operator()(const MoveFeedToClearance&)
    {
        // A feed names all three axes: without a known place it would drag the cutter to the origin.
        if (xyKnown)
            feed(Point(position.XY(), clearance));
    }

    void operator()(const MoveRapidXY& move)
    {
        // The old height is carried along without marking Z as known, since it may still be the
        // initial one.
        position = Point(move.x - origin.x, move.y - origin.y, position.z);
        xyKnown = true;
        output.RapidXY(position);
    }

    void operator()(const MovePolyline& move)
    {
        for (std::size_t i = 0; i < move.points.size(); ++i) {
            const Point to = Point(move.points[i]) - origin;
            // Skips a first point that the cutter already stands on, which would be a feed of no
            // length. Both flags must be set, or the initial position could match by chance.
            const bool alreadyThere = i == 0 && xyKnown && zKnown && to == position;
            if (!alreadyThere)
                feed(to);
        }
    }

    void operator()(const MoveToolChange& move)
    {
        if (!move.tool)
            return;
        output.ToolChange(move.tool);
        output.SetSpindleSpeed(move.tool->GetRPM());
    }

private:
    // With the origin at z 10 and a clearance of 5, a design height of 20 becomes 10 and is capped
    // to 5.
    double cappedHeight(double designZ) const { return std::min(clearance, designZ - origin.z); }

    void rapidZ(double z)
    {
        position.z = z;
        zKnown = true;
        output.RapidZ(z);
    }

    void rapid(double designX, double designY, double z)
    {
        arriveAt(Point(designX - origin.x, designY - origin.y, z));
        output.Rapid(position);
    }

    void feed(const Point& to)
    {
        arriveAt(to);
        output.Linear(to);
    }

    void arriveAt(const Point& point)
    {
        position = point;
        xyKnown = true;
        zKnown = true;
    }

    COutput& output;
    Point origin;
    double clearance;
    Point position;
    bool xyKnown = false;
    bool zKnown = false;
};

} // namespace

bool OutputToolpathMoves(const ToolpathMoveList& moves, const Point& origin, double clearance, COutput& output,
                         const std::shared_ptr<kr::progress>& progress)
{
    // An empty list skips Begin but still reaches Finish and returns true.
    if (!moves.empty())
        progress->Begin(static_cast<int>(moves.size()));
    Replay replay(output, origin, clearance);
    for (const ToolpathMove& move : moves) {
        std::visit(replay, move);
        // The step comes after the move, so a cancelled replay has already written this one, and
        // Finish is not called.
        if (!progress->Step())
            return false;
    }
    progress->Finish();
    return true;
}
