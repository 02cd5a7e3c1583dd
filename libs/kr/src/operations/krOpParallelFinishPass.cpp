// The passes of the parallel finishing operation in one direction.

#include "operations/krOpParallelFinish.h"

#include <algorithm>
#include <cmath>

#include "cam2d/ParallelPocket2.h"
#include "cam3d/SampleCount.h"
#include "foundation/ArenaAllocator.h"
#include "foundation/Tuning.h"
#include "foundation/progress.h"
#include "geometry/Angles.h"
#include "operations/DropContext.h"
#include "operations/MoveLinker.h"

namespace {

constexpr std::size_t ArenaBlockBytes = 16 << 20;
/// Lets a link span a whole stepover in spite of rounding.
constexpr double StepoverSlack = 2e-8;
/// In stepovers: how far a link on the surface may run in the direction of the passes.
constexpr double LinkReachAlong = 5.0;
constexpr int FewestPiecePoints = 3;
constexpr int FewestPointsToBridge = 4;
/// In sample steps.
constexpr double ShortestPiece = 2.0;

/// Marks the points where the surface, or the way there, is steeper than the angle, or where there is no surface.
void markSteep(cam::ClPointList& path, double degrees)
{
    // At 30 degrees the cosine is 0.866 and the sine 0.5: a point is left out when its slope is
    // below 0.866 of the scale, or when the unit vector to its neighbour rises or falls by more
    // than 0.5.
    const double cosine = std::cos(kr::DegreesToRadians(degrees));
    const double sine = std::sin(kr::DegreesToRadians(degrees));
    for (auto at = path.begin(); at != path.end(); ++at) {
        kr::cl_point& point = **at;
        // The first point is judged by the step to the next one, the others by the step from the
        // one before. A path of one point has no neighbour and gets a default vector.
        const auto neighbour = at == path.begin() ? std::next(at) : std::prev(at);
        Point way = neighbour == path.end() ? Point() : Point(point.position) - Point((*neighbour)->position);
        way.Normalize();
        if (point.noContact || point.fromDropPath || point.slope < cosine * kr::cl_point::SlopeScale ||
            std::abs(way.z) > sine)
            point.noCut = true;
    }
}

} // namespace

// One run of passes in one direction. The stages build on each other, so their order is fixed:
// zigzags are laid over the region and sampled, the samples are dropped onto the model and
// refined, unwanted points are marked, the paths are split at the marks, and the pieces are linked
// into moves.
class krOpParallelFinish::Pass {
public:
    Pass(krOpParallelFinish& operation, const cam::DropContext& context, Direction direction)
        : operation(operation), context(context), alongX(direction == Direction::AlongX)
    {
    }

    /// Appends to the operation's moves, unless it is cancelled.
    void cut(kr::progress& progress)
    {
        progress.Split(4);
        const auto laying = progress.Child(0, L"Calculating Region");
        const auto projecting = progress.Child(1, L"Projecting Toolpaths");
        const auto refining = progress.Child(2, L"Refining Toolpaths");
        const auto linking = progress.Child(3, L"Linking Toolpaths");

        layOut(laying);
        project(*projecting);
        refine(*refining);
        // After a cancel some paths may not have been dropped or refined, so none of them may
        // reach the moves.
        if (progress.Killed())
            return;
        for (cam::ClPointList& path : paths) {
            markUncut(path);
            splitIntoPieces(path);
        }
        link(*linking);
    }

private:
    void layOut(const std::shared_ptr<kr::progress>& progress)
    {
        MachineRegion::Polylines own = operation.boundaries;
        // Shifts a copy, so the operation's stored boundaries keep their place.
        own.Translate(-context.origin);
        std::vector<CPolyline> outlines;
        std::vector<CPolyline> islands;
        context.region.Combine(own, outlines, islands, progress);

        cam::ParallelPocket2 raster;
        for (CPolyline& outline : outlines)
            raster.AddBoundaryContour(std::move(outline), cam::ParallelPocket2::Degenerate::Skip);
        for (CPolyline& island : islands)
            raster.AddIslandContour(std::move(island), cam::ParallelPocket2::Degenerate::Skip);
        raster.CalculateRaster(operation.stepover.ToMM(), alongX, nullptr, /*addOutlinePasses*/ false, nullptr);
        for (const CPolyline& zigzag : raster.results) {
            if (zigzag.Size() > 1)
                paths.push_back(sample(zigzag));
        }
        progress->Done();
    }

    cam::ClPointList sample(const CPolyline& line)
    {
        cam::ClPointList path;
        const auto add = [&](const Point& place) {
            path.push_back(NewClPoint(arena, kr::cl_point::PathSample(place)));
        };
        add(line.First());
        for (int i = 1; i < line.Size(); ++i) {
            const double length = line[i - 1].DistanceXY(line[i]);
            const int between = length > context.step ? cam::CheckedSampleCount(length / context.step) : 0;
            // With 4 points between, they lie at 1/5, 2/5, 3/5 and 4/5 of the segment. The end
            // point is added as it stands, so rounding cannot move the corners.
            for (int k = 1; k <= between; ++k)
                add(line[i - 1] + (line[i] - line[i - 1]) * (double(k) / (between + 1)));
            add(line[i]);
        }
        return path;
    }

    void project(kr::progress& progress)
    {
        reshapePaths(progress, [&](cam::ClPointList& path, const auto& share) {
            share->Begin(static_cast<int>(path.size()));
            context.target->DropPath(path, context.cutter, context.box.min.z, share);
        });
    }

    void refine(kr::progress& progress)
    {
        const double step = context.tolerance / kr::tuning::RefineStepDivisor();
        reshapePaths(progress, [&](cam::ClPointList& path, const auto& share) {
            context.target->RefinePath(arena, path, step, context.cutter, context.box.min.z, share);
        });
    }

    /// Calls `reshape(path, share of the progress)` for each path, and keeps the result inside the box.
    template <typename Reshape>
    void reshapePaths(kr::progress& progress, Reshape reshape)
    {
        progress.Split(static_cast<int>(paths.size()));
        for (int i = 0; i < std::ssize(paths) && !progress.Killed(); ++i) {
            reshape(paths[i], progress.Child(i));
            // Applied after both stages, so that the points of either one obey the limit. In a box
            // with its top at 10 mm, a point at 12 mm is stored at 10, where markUncut can
            // recognise it.
            for (kr::cl_point* point : paths[i])
                point->position.z = std::min(point->position.z, top());
        }
        progress.Finish();
    }

    void markUncut(cam::ClPointList& path) const
    {
        for (kr::cl_point* point : path) {
            if (operation.dontMachineTop && point->position.z >= top() - kr::tuning::TopEpsilon())
                point->noCut = true;
        }
        // Outside this range the limit is ignored, so the default of -1 leaves nothing out even
        // when the limit is on.
        if (operation.limitSurfaceAngle && operation.maxAngle >= 0.0 && operation.maxAngle < 90.0)
            markSteep(path, operation.maxAngle);
    }

    void splitIntoPieces(const cam::ClPointList& path)
    {
        const auto isUncut = [](const kr::cl_point* point) { return point->noCut; };
        // Each turn skips a run of marked points and takes the run of unmarked ones after it. Two
        // points to cut, one marked and three more to cut give runs of two and three, and the
        // first is dropped as too short. If the path ends in marked points, the last run is empty
        // and the size test discards it.
        for (auto rest = path.begin(); rest != path.end();) {
            const auto first = std::find_if_not(rest, path.end(), isUncut);
            const bool afterGap = first != rest;
            rest = std::find_if(first, path.end(), isUncut);

            CPolyline piece;
            cam::ToPolyline(first, rest, piece);
            if (piece.Size() < FewestPiecePoints || piece.Length() <= ShortestPiece * context.step)
                continue;
            // The last piece may come from an earlier path, or from before a piece that was
            // dropped, so the gap is judged by its end points and not by the order of the pieces.
            if (afterGap && piece.Size() >= FewestPointsToBridge && !pieces.empty() &&
                canBridge(pieces.back().Last(), piece.First()))
                pieces.back().Append(piece);
            else
                pieces.push_back(std::move(piece));
        }
    }

    /// A gap that is short in plan may hide a wall, whose edge a straight line would cut off.
    bool canBridge(const Point& from, const Point& to) const
    {
        const double length = from.DistanceXY(to);
        if (length >= context.step)
            return false;
        // A gap of 0.035 mm at a tolerance of 0.01 mm is tested at 0.01, 0.02 and 0.03; its ends
        // are path points already. A gap of no length skips the loop, and with it the division by
        // zero. The tolerance must be above zero, or the loop would not advance.
        for (double along = context.tolerance; along < length; along += context.tolerance) {
            const Point place = from + (to - from) * (along / length);
            // The surface is cut off at the top of the box just as the path points were; otherwise
            // model parts above the box would look like walls.
            if (std::min(context.DropAt(place.XY()).position.z, top()) > place.z + context.tolerance)
                return false;
        }
        return true;
    }

    void link(kr::progress& progress)
    {
        const double stepover = operation.stepover.ToMM();
        const double across = stepover + StepoverSlack;
        // With a stepover of 2 mm and passes along X, a link may run about 10 mm in X but only 2
        // mm in Y, enough to reach the neighbouring pass. For passes along Y the two are swapped.
        const double along = LinkReachAlong * across;
        MoveLinker linker;
        linker.AddLinkMethod(MakeParallelPathLinker(context, alongX ? along : across, alongX ? across : along));
        linker.AddLinkMethod(MakeClearanceLinker(context, stepover));

        progress.Begin(static_cast<int>(pieces.size()));
        for (CPolyline& piece : pieces) {
            // Has to wait until the pieces are chosen: splitIntoPieces counts sample points, and a
            // straight pass reduced to its two ends would fail its minimum of three.
            piece.Simplify(context.SimplifyTolerance());
            linker.AddPath(piece);
            // Leaving here skips GetMoves, so a cancelled run hands over no partly linked moves.
            if (!progress.Step())
                return;
        }
        progress.Done();
        linker.GetMoves(operation.moves);
    }

    /// The top of the box as the points store it, so that one which was lowered there compares equal.
    float top() const { return static_cast<float>(context.box.max.z); }

    krOpParallelFinish& operation;
    // Only a reference: Calculate passes a temporary that lives until CutPasses returns, so a Pass
    // must not be kept beyond that.
    const cam::DropContext& context;
    const bool alongX;
    // Declared before `paths`, and so destroyed after the lists that point to its points.
    ArenaAllocator arena{ArenaBlockBytes};
    std::vector<cam::ClPointList> paths;
    std::vector<CPolyline> pieces;
};

void krOpParallelFinish::CutPasses(const cam::DropContext& context, kr::progress& progress)
{
    if (direction != Direction::Both) {
        Pass(*this, context, direction).cut(progress);
        return;
    }
    // Both directions append to the same moves, X first. Each Pass is a temporary, so the arena of
    // the first is freed before the second starts.
    progress.Split(2);
    Pass(*this, context, Direction::AlongX).cut(*progress.Child(0));
    if (!progress.Killed())
        Pass(*this, context, Direction::AlongY).cut(*progress.Child(1));
}
