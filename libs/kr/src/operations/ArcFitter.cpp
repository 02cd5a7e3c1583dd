/*
 * Splits a path into arc moves and straight stretches and queues them on the linker as one list.
 * FitPath walks forward from the end of the last arc, lets BestNear try slightly later starts for
 * each arc found, and fills the gaps with simplified linear moves. When fitting is switched off,
 * the linker gets the path untouched.
 */
#include "operations/ArcFitter.h"

#include <algorithm>

#include "foundation/Tuning.h"

ArcFitter::ArcFitter(double lineTolerance, double arcTolerance, double maxHeightRange, double sizeScale,
                     MoveLinker& linker)
    : lineTolerance(lineTolerance), linker(linker)
{
    // The radius and length limits grow with sizeScale; the sweep, tolerance and point window do
    // not.
    settings = {.tolerance = arcTolerance,
                .window = kr::tuning::ArcMinPoints(),
                .minRadius = kr::tuning::ArcMinRadiusFactor() * sizeScale,
                .maxRadius = kr::tuning::ArcMaxRadiusFactor() * sizeScale,
                .minLength = kr::tuning::ArcMinLengthFactor() * sizeScale,
                .minSweep = kr::tuning::ArcMinSweepDegrees(),
                .maxHeightRange = maxHeightRange};
}

void ArcFitter::AddPath(const CPolyline& path)
{
    if (enabled)
        FitPath(path);
    else
        linker.AddPath(path);
}

void ArcFitter::FitPath(const CPolyline& path)
{
    if (path.Size() < 2)
        return;

    MoveList moves;
    int reached = 0;
    for (cam::FittedArc arc; cam::FindArc(path, reached, settings, arc); reached = arc.last) {
        arc = BestNear(path, arc);
        // Even an arc that opens the path needs a move to its start, where a link does not take the cutter.
        if (arc.first != reached || moves.empty())
            AppendStretch(path, reached, arc.first, moves);
        AppendArc(arc, moves);
    }
    // The tail starts one past the last arc, whose end the cutter has already reached. With 10
    // points and an arc over 2 to 6, the moves cover 0 to 2, the arc, then 7 to 9. Without any arc
    // the whole path is one stretch.
    if (reached + 1 < path.Size())
        AppendStretch(path, moves.empty() ? 0 : reached + 1, path.Size() - 1, moves);
    linker.AddMoves(std::move(moves), path.First(), path.Last());
}

/// An arc that starts a few points later may reach much farther, or fit better.
cam::FittedArc ArcFitter::BestNear(const CPolyline& path, const cam::FittedArc& found) const
{
    // With a window of 5, an arc found over 10 to 30 is compared with those starting no later than
    // 15.
    const int latestStart = std::min(found.first + settings.window, found.last);
    cam::FittedArc best = found;
    cam::FittedArc other = found;
    while (other.first < latestStart && cam::FindArc(path, other.first + 1, settings, other) &&
           other.first <= latestStart) {
        // Counts points gained, not length: 12 to 35 beats 10 to 30 by 3. A tie goes to the
        // smaller rms.
        const int gain = (other.last - other.first) - (best.last - best.first);
        if (gain > 0 || (gain == 0 && other.rms < best.rms))
            best = other;
    }
    return best;
}

void ArcFitter::AppendStretch(const CPolyline& path, int first, int last, MoveList& moves) const
{
    // Both indices are inclusive, hence the + 1; equal ones give a stretch of a single point.
    // Simplifying works on this copy and leaves the path as it is.
    CPolyline stretch(std::vector<Point>(path.begin() + first, path.begin() + last + 1));
    stretch.Simplify(kr::tuning::SimplifyFactor() * lineTolerance);
    moves.push_back(std::make_shared<CMultiLinearMove>(stretch));
}

void ArcFitter::AppendArc(const cam::FittedArc& arc, MoveList& moves) const
{
    // Every point of the move takes the height of the arc's start, so small height differences
    // along the run are flattened.
    const auto level = [&](const Point& point) { return Pointf(Point(point.XY(), arc.start.z)); };
    const auto append = [&](const Point& from, const Point& to) {
        moves.push_back(std::make_shared<CArcMoveXY>(level(arc.centre), level(from), level(to), arc.ccw));
    };
    // Ends this close are taken as a full turn, which one arc with matching ends could not express
    // clearly. It is cut into two halves: centre (5, 0) and start (10, 0) put the opposite point
    // at (0, 0).
    if (arc.start.DistanceXY(arc.end) < settings.tolerance) {
        const Point opposite = arc.centre * 2.0 - arc.start;
        append(arc.start, opposite);
        append(opposite, arc.end);
    } else {
        append(arc.start, arc.end);
    }
}
