/*
 * Computes centre lines on an integer grid and returns them in millimetres. `Build` scales the
 * contours to segments, has them traced, joins the medial pieces into lines and scales the output
 * back. Contours accumulate over calls of `Add` and survive a build, whereas both outputs are
 * replaced each time.
 */
#include "cam2d/MedialAxis.h"

#include "cam2d/JoinPolylines.h"
#include "cam2d/MedialTracer.h"
#include "foundation/progress.h"
#include "geometry/RemoveDuplicates.h"

namespace cam {

namespace {

/// Points closer than this are the same point of the grid.
constexpr double HalfUnit = 0.5;
constexpr double FirstShareOfJoinTolerance = 0.25;

/// Exact meetings are joined first, so that a near miss never takes the place of the true continuation.
std::vector<CPolyline> joinIntoLines(std::vector<CPolyline> pieces, double joinDistance)
{
    DropShortPolylines(pieces, HalfUnit);
    RemoveDuplicates(pieces, HalfUnit);

    std::vector<CPolyline> loops;
    // At 1000 units per millimetre, a tolerance of 0.05 mm gives rounds at 0.5, 12.5 and 50 units.
    // Lines that close in one round leave `pieces`, so a wider round cannot attach anything to
    // them.
    for (const double distance : {HalfUnit, joinDistance * FirstShareOfJoinTolerance, joinDistance})
        JoinOpenPolylines(pieces, loops, distance);
    pieces.insert(pieces.end(), loops.begin(), loops.end());
    return pieces;
}

std::vector<CPolyline> scaled(std::vector<CPolyline> lines, double factor)
{
    for (CPolyline& line : lines)
        line.Scale(factor);
    return lines;
}

} // namespace

void MedialAxis::Add(const CPolyline2d& contour)
{
    contours.emplace_back(contour);
}

void MedialAxis::Add(const CPolyline& contour)
{
    contours.push_back(contour);
}

void MedialAxis::Build(double joinTolerance)
{
    Build(joinTolerance, kr::progress::Create());
}

void MedialAxis::Build(double joinTolerance, const std::shared_ptr<kr::progress>& progress)
{
    enum Stage { Tracing, Joining, StageCount };

    // Cleared before the test for segments, so contours that yield none leave empty outputs and
    // not those of the last build.
    medialLines.clear();
    cornerLines.clear();
    if (const std::vector<OutlineSegment> segments = ToOutlineSegments(contours, scale); !segments.empty()) {
        progress->Begin(StageCount);
        MedialPieces pieces = TraceMedialEdges(segments);
        progress->Step();

        // The tolerance is converted to grid units because joining happens before the lines are
        // scaled back.
        medialLines = scaled(joinIntoLines(std::move(pieces.edges), joinTolerance * scale), 1.0 / scale);
        // Corner lines only lose their duplicates; they are not joined, so each remains a separate
        // line from its corner.
        RemoveDuplicates(pieces.cornerLines, HalfUnit);
        cornerLines = scaled(std::move(pieces.cornerLines), 1.0 / scale);
    }
    progress->Done();
}

} // namespace cam
