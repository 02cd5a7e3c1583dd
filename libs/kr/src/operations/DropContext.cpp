/*
 * Derives the sampling precision of a net and the simplification of paths from the one tolerance,
 * and filters cutter locations by height and boundaries.
 */
#include "operations/DropContext.h"

#include "cam3d/cl_net.h"
#include "foundation/Tuning.h"
#include "foundation/progress.h"

namespace cam {

double DropContext::SimplifyTolerance() const
{
    return kr::tuning::SimplifyFactor() * tolerance;
}

bool DropContext::BuildNet(kr::cl_net& net, const std::shared_ptr<kr::progress>& progress) const
{
    const double refinementStep = tolerance / kr::tuning::RefineStepDivisor();
    // A net that builds successfully still counts as failed once the progress is killed.
    return net.Build(target, box, step, refinementStep, cutter, box.min.z, tolerance, progress) && !progress->Killed();
}

void DropContext::KeepMachinable(std::list<kr::cl_point>& points, const MachineRegion::Polylines& own) const
{
    // The region is tested at the point itself, the operation's own boundaries only after the
    // origin is added back.
    points.remove_if([&](const kr::cl_point& point) {
        const Point position = point.position;
        return position.z > box.max.z || !region.Contains(position) ||
               (own.HasBoundaries() && !own.Contains(position + origin));
    });
}

} // namespace cam
