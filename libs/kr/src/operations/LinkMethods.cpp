/*
 * Decides whether the cutter can travel between two cuts without retracting, and along which line.
 * The linkers that need the model sample it by dropping the cutter along the straight line between
 * the ends, then either demand that the samples stay below a travel height or follow them. Each
 * builds its line locally and hands it over only on success, so a refused link leaves the output
 * empty for the next method.
 */
#include "operations/LinkMethods.h"

#include <algorithm>
#include <cmath>

#include "foundation/ArenaAllocator.h"
#include "foundation/progress.h"
#include "operations/DropContext.h"

namespace {

/// A link has few points, and every link makes its own arena.
constexpr std::size_t ArenaBlockBytes = 64 << 10;

cam::ClPointList dropLine(const cam::DropContext& context, ArenaAllocator& arena, const Point& from, const Point& to)
{
    // The list holds pointers to points made with the arena, so the caller's arena must outlive
    // it.
    cam::ClPointList samples;
    context.target->DropLine(arena, samples, from, to, context.step, context.cutter, context.box.min.z);
    return samples;
}

} // namespace

bool DirectLinker::Link(const Point& from, const Point& to, CPolyline& out)
{
    // The distance is measured in plan, so a steep step passes here and is left to the height
    // check.
    if (from.DistanceXY(to) > maxDistance)
        return false;
    if (maxHeightDifference > 0.0 && std::abs(from.z - to.z) > maxHeightDifference)
        return false;
    out = {from, to};
    return true;
}

bool ClearanceLinker::Link(const Point& from, const Point& to, CPolyline& out)
{
    // Ends at heights 2 and 5 with a clearance of 1 give a crossing at 6, refused if the box ends
    // lower.
    const double height = std::max(from.z, to.z) + clearance;
    if (height > context.box.max.z)
        return false;

    ArenaAllocator arena(ArenaBlockBytes);
    CPolyline link{from};
    for (const kr::cl_point* sample : dropLine(context, arena, from, to)) {
        const Point lifted(sample->position.XY(), height);
        // One sample without contact, above the crossing height or outside the region refuses the
        // whole link.
        if (sample->noContact || sample->position.z > height || !context.region.Contains(lifted))
            return false;
        link.AddPoint(lifted);
    }
    link.AddPoint(to);
    link.Simplify(context.SimplifyTolerance());
    out = std::move(link);
    return true;
}

bool ParallelPathLinker::Link(const Point& from, const Point& to, CPolyline& out)
{
    if (std::abs(from.x - to.x) > maxDx || std::abs(from.y - to.y) > maxDy)
        return false;

    ArenaAllocator arena(ArenaBlockBytes);
    cam::ClPointList samples = dropLine(context, arena, from, to);
    // Link receives no progress from its caller, so refining gets one of its own.
    context.target->RefinePath(arena, samples, context.tolerance, context.cutter, context.box.min.z,
                               kr::progress::Create());
    CPolyline link;
    cam::ToPolyline(samples.begin(), samples.end(), link);

    const double lowerEnd = std::min(from.z, to.z);
    for (Point& point : link) {
        // With ends at 3 and 5 and a box top of 10, a sample at 1 is raised to 3 and one at 12
        // lowered to 10.
        point.z = std::min(std::max(point.z, lowerEnd), context.box.max.z);
        if (!context.region.Contains(point))
            return false;
    }
    link.Simplify(context.SimplifyTolerance());
    out = std::move(link);
    return true;
}

std::shared_ptr<link_method> MakeDirectLinker(double maxDistance, double maxHeightDifference)
{
    return std::make_shared<DirectLinker>(maxDistance, maxHeightDifference);
}

std::shared_ptr<link_method> MakeClearanceLinker(const cam::DropContext& context, double clearance)
{
    return std::make_shared<ClearanceLinker>(context, clearance);
}

std::shared_ptr<link_method> MakeParallelPathLinker(const cam::DropContext& context, double maxDx, double maxDy)
{
    return std::make_shared<ParallelPathLinker>(context, maxDx, maxDy);
}
