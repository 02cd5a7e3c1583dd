// The calculation of the roughing operation.

#include "operations/krOpRough.h"

#include <algorithm>
#include <numbers>

#include <fmt/format.h>

#include "cam2d/OffsetPocket.h"
#include "cam2d/ParallelPocket2.h"
#include "cam2d/PassCount.h"
#include "cam2d/RampEntry.h"
#include "cam3d/LevelPockets.h"
#include "cam3d/SurfaceBand.h"
#include "cam3d/cl_geometry.h"
#include "cam3d/cl_net.h"
#include "foundation/Exception.h"
#include "foundation/Tuning.h"
#include "machining/CTool.h"
#include "machining/Tolerance.h"
#include "operations/DropContext.h"

namespace {

/// In tolerances: how much wider than the net's cutter the one is that follows the surface.
constexpr double FollowingMargin = 3.0;
/// In tolerances: how far above the level before it a pass is approached.
constexpr double ApproachMargin = 10.0;
// A share of the tool's diameter. The helix's radius is then 0.45 of it, less than the cutter's
// own 0.5, so the cutter sweeps across the middle and leaves no post standing there.
constexpr double HelixToToolDiameter = 0.9;
constexpr int HelixProbes = 100;

/// A pocket's boundary, followed by its islands.
using Walls = std::vector<CPolyline>;

// The boundary must stay first, because rows() takes every later wall for an island. cut() skips
// pockets with an empty contour, so erasing empty walls never moves an island into first place.
Walls wallsOf(const pocket_sort::pocket_node& pocket)
{
    Walls walls{pocket.contour};
    walls.insert(walls.end(), pocket.islands.begin(), pocket.islands.end());
    std::erase_if(walls, [](const CPolyline& wall) { return wall.IsEmpty(); });
    for (CPolyline& wall : walls)
        wall.Simplify(kr::ShapeEpsilon);
    return walls;
}

} // namespace

/// Appends the moves of one level to the operation.
class krOpRough::LevelCutter {
public:
    LevelCutter(krOpRough& operation, const cam::DropContext& context, double height, double spacing)
        : operation(operation), context(context), band{height, height + spacing, context.tolerance}
    {
    }

    // Finds the pockets of this level, then appends the passes of one pocket after the other. A
    // kill returns early and leaves the moves appended so far.
    void cut(const kr::cl_net& net, kr::progress& progress)
    {
        progress.Split({3.0, 1.0});
        // Passes that follow the surface can climb over ground inside the band, so their pockets
        // are taken at its top. Level passes stay at the bottom and need the area that is free
        // there.
        const double sliceHeight = operation.followSurface ? band.top : band.bottom;
        const pocket_sort::PocketList pockets = cam::PocketsInRegion(
            context.region, cam::ReachableArea(net, sliceHeight, context.tolerance), *progress.Child(0));
        if (progress.Killed())
            return;

        append<CCommentMove>(fmt::format("Roughing Level Depth: {:.3f}", band.bottom));
        const auto clearing = progress.Child(1);
        clearing->Begin(static_cast<int>(pockets.size()));
        for (const auto& pocket : pockets) {
            if (!pocket->contour.IsEmpty())
                clear(wallsOf(*pocket), *clearing);
            if (!clearing->Step())
                return;
        }
        progress.Finish();
    }

private:
    void clear(const Walls& walls, const kr::progress& progress)
    {
        for (CPolyline& pass : operation.offsetClearing ? rings(walls) : rows(walls)) {
            if (pass.IsEmpty() || progress.Killed())
                continue;
            pass.SetZ(band.bottom);
            if (operation.followSurface)
                band.Follow(pass, *context.target, context.cutter, context.step);
            else
                pass.Simplify(context.tolerance);
            // Comes after the heights are settled, because the descent ends at the height of the
            // pass's first point.
            enter(pass, walls);
            append<CMultiLinearMove>(pass);
            append<CRetractMove>();
        }
    }

    std::vector<CPolyline> rings(const Walls& walls) const
    {
        cam::OffsetPocket pocket;
        pocket.radius = 0.0; // the walls are where the cutter's axis may go
        pocket.stepover = operation.stepover.ToMM();
        pocket.tolerance = context.tolerance;
        pocket.conventional = operation.millType == MillType::Conventional;
        pocket.contours = std::vector<CPolyline2d>(walls.begin(), walls.end());
        if (!pocket.Calculate())
            throw kr::Exception("The stepover is too small");

        std::vector<CPolyline> passes;
        for (const std::vector<CPolyline2d>& group : pocket.results) {
            for (const CPolyline2d& path : group)
                passes.emplace_back(path);
        }
        return passes;
    }

    std::vector<CPolyline> rows(const Walls& walls) const
    {
        cam::ParallelPocket2 raster;
        for (std::size_t i = 0; i < walls.size(); ++i)
            raster.AddContour(walls[i], /*island*/ i > 0);
        raster.CalculateRaster(operation.stepover.ToMM(), /*alongX*/ true, nullptr, /*addOutlinePasses*/ true, nullptr);
        return std::move(raster.results);
    }

    // Goes sideways to the start, down to just over the level before, and on by helix, ramp or
    // plunge. With a band top of 7.5 and a tolerance of 0.01 the descent begins at 7.6. The
    // sideways move counts on the retract that clear() appends after each pass.
    void enter(const CPolyline& pass, const Walls& walls)
    {
        const Point start = pass.First();
        const Pointf approach(Point(start.XY(), band.top + ApproachMargin * context.tolerance));
        append<CXYRapidMove>(Pointf(start));
        append<CMultiLinearMove>(approach);

        const CPolyline descent = operation.rampedEntry ? slopedDescent(pass, walls, approach.z) : CPolyline();
        if (descent.IsEmpty()) {
            append<CPlungeMove>(start.z);
            return;
        }
        // The descent is an ordinary linear move, so the plunge rate is set ahead of it and the
        // feedrate put back for the pass that clear() appends next.
        append<CSetFeedrate>(operation.plungerate.ToMM());
        append<CMultiLinearMove>(descent);
        append<CSetFeedrate>(operation.feedrate.ToMM());
    }

    /// A helix where there is room for one, else a ramp along the pass; empty when neither can be made.
    CPolyline slopedDescent(const CPolyline& pass, const Walls& walls, double fromHeight) const
    {
        const Point start = pass.First();
        const double toolDiameter = std::max(operation.tool->GetDiameterMM(), operation.tool->GetShaftDiameterMM());
        const double helixDiameter = HelixToToolDiameter * toolDiameter;
        // With a 10 mm tool the helix is 9 mm wide, so a wall closer than 9.5 mm to the start
        // rules it out.
        const auto isInTheWay = [&](const CPolyline& wall) {
            return wall.DistanceXY(start) < (helixDiameter + toolDiameter) / 2.0;
        };
        if (std::ranges::none_of(walls, isInTheWay) && isLevelAround(start, helixDiameter / 2.0)) {
            CPolyline helix;
            cam::MakeHelixEntry(helix, start, fromHeight, helixDiameter, operation.entryAngle,
                                /*clockwiseBuild*/ operation.millType == MillType::Climb);
            return helix;
        }

        cam::RampEntry entry(pass);
        entry.rampAngle = operation.entryAngle;
        entry.backAndForth = true;
        entry.Calculate(fromHeight, start.z);
        return entry.ramp;
    }

    // Drops the cutter at points round the circle and fails where it would stop more than a
    // tolerance above the centre. Lower ground passes, as it does not obstruct the helix.
    bool isLevelAround(const Point& centre, double radius) const
    {
        for (int i = 0; i < HelixProbes; ++i) {
            const Point probe = centre + Point(radius, 0.0, 0.0).RotatedZ(2.0 * std::numbers::pi * i / HelixProbes);
            if (context.DropAt(probe.XY()).position.z > centre.z + context.tolerance)
                return false;
        }
        return true;
    }

    template <typename Move, typename... Arguments>
    void append(const Arguments&... arguments)
    {
        operation.moves.push_back(std::make_shared<Move>(arguments...));
    }

    // Both this and the context are references, so a LevelCutter must not outlive the call that
    // made it. Calculate() uses a temporary one for each level.
    krOpRough& operation;
    const cam::DropContext& context;
    const cam::SurfaceBand band;
};

bool krOpRough::Calculate(std::shared_ptr<kr::cl_geometry> geometry, std::shared_ptr<kr::cl_net> net,
                          const kr::Bounds& box, const MachineRegion::Polylines& region, const Point& origin,
                          const std::shared_ptr<kr::progress>& progress)
{
    // The mark is cleared only at the very end, so a missing tool, a failed net or a kill leaves
    // the operation dirty.
    SetDirty();
    progress->Begin();
    const auto offsetting = progress->AddChild(L"Offsetting Surface");
    const auto roughing = progress->AddChild(L"Roughing Toolpath");
    if (!tool)
        throw kr::Exception("CParallelFinish3::Calculate() - Invalid tool");

    const double slack = tolerance.ToMM();
    const kr::drop_cutter cutter = tool->GetDropCutter(kr::Dimension::Millimetres, stockToLeave.ToMM());
    // Dividing by the root of 2 makes the diagonal of a square cell, not its side, match the step
    // the cutter allows. The first term is a lower limit that keeps the net from growing too fine.
    const double step =
        std::max(2.0 * slack / kr::tuning::RefineStepDivisor(), cutter.StepForTolerance(slack) / std::numbers::sqrt2);
    cam::DropContext context{std::move(geometry), region, origin, box, cutter, slack, step};
    if (!context.BuildNet(*net, offsetting))
        return false;
    // Swapped only after the net is built: the pockets come from the narrower cutter, while
    // following the surface and probing for a helix use the wider one. At a tolerance of 0.01 mm
    // the difference is 0.03 mm.
    if (followSurface)
        context.cutter = tool->GetDropCutter(kr::Dimension::Millimetres, stockToLeave.ToMM() + FollowingMargin * slack);

    double lowest = box.min.z;
    double highest = box.max.z;
    net->ZRange(lowest, highest, /*skipNoContact*/ false, box);
    // The last level lies a tolerance above the lowest point of the net, or above the bottom of
    // the box if that is higher.
    const double bottom = std::max(lowest, box.min.z) + slack;
    const int levels = cam::PassCount(box.max.z - bottom, stepdown.ToMM()).value_or(0);

    moves.clear();
    roughing->Split(levels);
    for (int i = 0; i < levels && !roughing->Killed(); ++i) {
        // The height is shared out evenly: from 10 down to 0 in four levels gives a spacing of 2.5
        // and cuts at 7.5, 5, 2.5 and 0. The limit on the next line keeps rounding from taking the
        // last level below the bottom.
        const double spacing = (box.max.z - bottom) / levels;
        const double height = std::max(bottom, box.max.z - (i + 1) * spacing);
        LevelCutter(*this, context, height, spacing).cut(*net, *roughing->Child(i));
    }

    progress->Done();
    if (progress->Killed())
        return false;
    ClearDirty();
    return true;
}
