/*
 * Fits a pass between a level and the one above. The pass is dropped onto the target and clamped
 * to the band, then raised beside walls while its points are still dense, simplified, and at last
 * freed of single dips, which are judged by the neighbours that simplifying has left.
 */
#include "cam3d/SurfaceBand.h"

#include <algorithm>
#include <cmath>

#include "foundation/Tuning.h"
#include "foundation/progress.h"

namespace cam {

void SurfaceBand::Follow(CPolyline& pass, const DropCutterTarget& target, const kr::drop_cutter& cutter,
                         double step) const
{
    target.DropPath(pass, cutter, bottom, step, kr::progress::Create());
    for (Point& point : pass)
        point.z = std::clamp(point.z, bottom, top);
    LiftBesideWalls(pass, target, cutter);
    pass.Simplify(tolerance);
    RemoveSpikes(pass);
}

void SurfaceBand::LiftBesideWalls(CPolyline& pass, const DropCutterTarget& target, const kr::drop_cutter& cutter) const
{
    const double reach = kr::tuning::RoughOffsetFactor() * tolerance;
    for (int i = 1; i + 1 < pass.Size(); ++i) {
        Point& point = pass[i];
        Point in = point - pass[i - 1];
        Point onward = pass[i + 1] - point;
        // Points already at the top need no test, and a repeated neighbour gives no direction.
        if (std::abs(point.z - top) < tolerance || !in.Normalize() || !onward.Normalize())
            continue;
        Point heading = in + onward;
        // Fails where the pass turns straight back, as the two headings cancel out.
        if (!heading.Normalize())
            continue;
        const Point2d side = Point2d(heading.y, -heading.x) * reach;
        const auto isWall = [&](const Point2d& place) {
            return target.DropAt(place, cutter, point.z).position.z > top;
        };
        if (isWall(point.XY() + side) || isWall(point.XY() - side))
            point.z = top;
    }
}

void SurfaceBand::RemoveSpikes(CPolyline& pass) const
{
    const auto belowTop = [&](int i) { return std::abs(pass[i].z - top); };
    for (int i = 1; i + 1 < pass.Size(); ++i) {
        // Heights of 12, 11, 11, 12 under a top of 12 stay, as each low point has a low neighbour.
        if (belowTop(i) >= tolerance && belowTop(i - 1) <= tolerance && belowTop(i + 1) <= tolerance &&
            pass[i - 1].z - pass[i].z > kr::tuning::RoughStepRatio() * tolerance)
            pass[i].z = pass[i - 1].z;
    }
}

} // namespace cam
