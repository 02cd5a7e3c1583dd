/*
 * Turns the corners of a cutter location net into ordered paths. Corner points are filtered by the
 * boundaries, chained by distance, closed where the ends nearly meet, simplified, and dropped when
 * too short. The survivors are probed against the model, which settles their direction and marks
 * those along an outer edge.
 */
#include "operations/PencilPaths.h"

#include <numbers>

#include "cam3d/cl_net.h"
#include "foundation/Tuning.h"
#include "machining/PathChainer.h"
#include "machining/Tolerance.h"

namespace {

/// In diagonals of the net's cells.
constexpr double JoinReach = 1.1;
constexpr int FewestLoopPoints = 6;
constexpr double ProbeToCutterRadius = 0.25;
/// An edge path has more than this share of its segments beside nothing.
constexpr double EdgeShare = 0.75;

/// Probes the surface on both sides of every segment, to turn the path and to tell whether it is an edge.
void survey(processed_points& record, const cam::DropContext& context)
{
    // Every segment has one vote, whatever its length; segments with no length in plan have no
    // side and are skipped.
    int segments = 0;
    int rightHigherBy = 0;
    int besideNothing = 0;
    for (int i = 0; i + 1 < record.path.Size(); ++i) {
        const Point2d start = record.path[i].XY();
        Point2d heading = record.path[i + 1].XY() - start;
        if (!heading.Normalize())
            continue;
        // This points to the right: heading (0, 1) gives (1, 0). With a top radius of 4 the probes
        // lie 1 to each side.
        const Point2d side = Point2d(heading.y, -heading.x) * (ProbeToCutterRadius * context.cutter.topRadius);
        const kr::cl_point right = context.DropAt(start + side);
        const kr::cl_point left = context.DropAt(start - side);
        ++segments;
        rightHigherBy += (right.position.z > left.position.z) - (right.position.z < left.position.z);
        besideNothing += right.noContact || left.noContact;
    }
    // A negative balance means the left was higher more often, and reversing swaps the sides. A
    // tie keeps the direction.
    if (rightHigherBy < 0)
        record.path.Reverse();
    // The comparison is strict: of 4 segments, 3 beside nothing are not enough. A path without
    // usable segments is no edge.
    record.edge = besideNothing > EdgeShare * segments;
}

} // namespace

std::vector<processed_points> FindPencilPaths(const kr::cl_net& net, const cam::DropContext& context,
                                              const MachineRegion::Polylines& own)
{
    PathChainer::Points corners;
    net.FindCorners(corners, kr::tuning::PencilAngleDegrees());
    context.KeepMachinable(corners, own);

    // A step of 1 gives a reach of about 1.56, enough to bridge a cell's diagonal of 1.41.
    const double reach = JoinReach * std::numbers::sqrt2 * context.step + kr::ShapeEpsilon;
    std::vector<PathChainer::Points> chains;
    PathChainer().Chain(corners, chains, reach);

    std::vector<processed_points> records;
    for (const PathChainer::Points& chain : chains) {
        processed_points record;
        CPolyline& path = record.path;
        cam::ToPolyline(chain, path);
        record.closed = path.Size() >= FewestLoopPoints && path.First().Distance(path.Last()) < reach &&
                        path.First() != path.Last();
        // Closing comes before simplifying and measuring, so that both work on the whole loop.
        if (record.closed)
            path.Close();
        path.Simplify(context.SimplifyTolerance());
        if (path.Length() < kr::tuning::PencilMinLengthFactor() * context.cutter.GetMaxRadius())
            continue;
        survey(record, context);
        records.push_back(std::move(record));
    }
    return records;
}
