#include "toolpaths/kinds/VCarvePaths.h"

#include "cam2d/OffsetPocket.h"
#include "cam2d/OrderPaths.h"
#include "cam2d/RegionInset.h"
#include "cam2d/RestPocket.h"
#include "cam2d/VCarve2D.h"
#include "geometry/Angles.h"
#include "geometry/Booleans.h"
#include "geometry/Offsets.h"
#include "geometry/Regions.h"
#include "toolpaths/kinds/Calculation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// A flat bottom, or a part of one, with less width (mm) or area (mm²) than this does not count as one.
constexpr double Sliver = 0.005;
constexpr double ThinningTolerance = 0.0125;

using Outlines = std::vector<CPolyline2d>;
using Regions = std::vector<Region2d>;

template <typename T>
void append(std::vector<T>& list, std::vector<T> more)
{
    std::ranges::move(more, std::back_inserter(list));
}

template <typename Polyline>
void simplify(std::vector<Polyline>& paths)
{
    for (Polyline& path : paths)
        path.Simplify(ThinningTolerance);
}

/// What lies inside an odd number of the outlines.
ClipperLib::Paths filledArea(const Outlines& outlines)
{
    return kr::UnionAll(kr::ToClipperPaths(outlines), kr::EvenOdd);
}

/// The pieces of the area, each with its holes, that overlap `places` by a sliver or more.
ClipperLib::Paths piecesReaching(const ClipperLib::Paths& area, const ClipperLib::Paths& places)
{
    ClipperLib::PolyTree tree;
    kr::BuildPolyTree(area, tree);
    ClipperLib::Paths pieces;
    for (const ClipperLib::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
        if (node->IsHole())
            continue;
        ClipperLib::Paths piece{node->Contour};
        for (const ClipperLib::PolyNode* hole : node->Childs)
            piece.push_back(hole->Contour);
        if (kr::PathsArea(kr::Intersect(piece, places)) >= Sliver * kr::SquareUnitsPerSquareMm)
            pieces.insert(pieces.end(), piece.begin(), piece.end());
    }
    return pieces;
}

class Planner {
public:
    Planner(const VCarveJob& job, kr::progress& progress)
        : m_job(job), m_progress(progress), m_reach(std::tan(kr::DegreesToRadians(job.angle)) * job.depth)
    {
    }

    VCarvePaths plan(const Outlines& outlines)
    {
        m_progress.Split(StageCount);
        const Regions regions = MakeRegions(outlines, RegionMerge::Merge, m_job.tolerance, m_progress.Child(Dividing));
        forEach(regions, Classifying, &Planner::classify);
        if (m_job.tool == VCarveJob::Tool::Pocket) {
            forEach(m_wide, WideBottoms, &Planner::clearWithPocketTool);
        } else {
            forEach(m_wide, WideBottoms, &Planner::finishWideBottom);
            forEach(m_narrow, NarrowBottoms, &Planner::finishNarrowBottom);
            forEach(m_pointed, CarvingPointed, &Planner::carvePointed);
            forEach(m_flat, CarvingFlat, &Planner::carveFlat);
        }
        tidy();
        order();
        return std::move(m_paths);
    }

private:
    enum Stage { Dividing, Classifying, WideBottoms, NarrowBottoms, CarvingPointed, CarvingFlat, Ordering, StageCount };
    using Progress = std::shared_ptr<kr::progress>;

    void forEach(const Regions& regions, Stage stage, void (Planner::*work)(const Region2d&, const Progress&))
    {
        const Progress progress = m_progress.Child(stage);
        progress->Split(static_cast<int>(regions.size()));
        int index = 0;
        for (const Region2d& region : regions) {
            requireNotCancelled(m_progress);
            const Progress step = progress->Child(index++);
            (this->*work)(region, step);
            step->Finish();
        }
        progress->Finish();
    }

    Outlines inset(const Region2d& region, double distance, double minArea = 0.0) const
    {
        cam::OffsetParameters parameters;
        parameters.offset = distance;
        parameters.tolerance = m_job.tolerance;
        parameters.minArea = minArea;
        return cam::InsetRegion(region.outer, region.holes, parameters);
    }

    Outlines inTile(Outlines area) const { return areaInTile(std::move(area), m_job.tile); }

    void classify(const Region2d& region, const Progress&)
    {
        const auto hasRoomFor = [&](double halfWidth) { return !inset(region, halfWidth + Sliver, Sliver).empty(); };
        if (!m_job.inlayEnabled && !hasRoomFor(m_reach)) {
            m_pointed.push_back(region);
            return;
        }
        m_flat.push_back(region);
        (hasRoomFor(m_reach + m_job.pocketRadius) ? m_wide : m_narrow).push_back(region);
    }

    static VCarvePaths::Groups clear(Outlines area, double radius, double stepover, double tolerance,
                                     const Progress& progress)
    {
        cam::OffsetPocket pocket;
        pocket.radius = radius;
        pocket.stepover = stepover;
        pocket.tolerance = tolerance;
        pocket.progress = progress;
        pocket.contours = std::move(area);
        pocket.Calculate();
        return std::move(pocket.results);
    }

    VCarvePaths::Groups clearWithVee(Outlines area, double radius, const Progress& progress) const
    {
        const double fineTolerance = std::min(m_job.veeStepover, m_job.tolerance) / 10.0;
        return clear(std::move(area), radius, m_job.veeStepover, fineTolerance, progress);
    }

    void clearWithPocketTool(const Region2d& region, const Progress& progress)
    {
        const Outlines bottom = inTile(inset(region, m_reach));
        append(m_paths.pocket, clear(bottom, m_job.pocketRadius, m_job.pocketStepover, m_job.tolerance, progress));
    }

    void finishWideBottom(const Region2d& region, const Progress& progress)
    {
        const Outlines bottom = inset(region, m_reach);
        append(m_paths.flatOutlines, bottom);
        if (!m_job.pocketEnabled)
            return;

        cam::RestPocket rest;
        rest.largeRadius = m_job.pocketRadius;
        rest.smallRadius = 0.0;
        rest.tolerance = m_job.tolerance;
        rest.progress = progress;
        rest.contours = inTile(bottom);
        rest.Calculate();
        for (Outlines& corners : rest.results) {
            if (corners.empty())
                continue;
            Outlines strips = strandedStrips(corners, rest.contours);
            append(m_paths.rest, clearWithVee(std::move(corners), m_job.veeStepover / 2.0, progress));
            if (!strips.empty())
                append(m_paths.rest, clearWithVee(std::move(strips), 0.0, progress));
        }
    }

    /// The rings that clear a rest area keep half a stepover inside it, so they leave out every part of it that is
    /// narrower than a stepover. Beside a wall of the bottom that is no loss, as the bottom's outline is cut at full
    /// depth; but a strip between two places that the pocket tool reached has no pass of the V-bit near it, and would
    /// stand as a fin. These are the parts left out, each whole, that reach farther than a stepover from the rings and
    /// from the walls.
    Outlines strandedStrips(const Outlines& restArea, const Outlines& bottom) const
    {
        const double stepover = m_job.veeStepover;
        const ClipperLib::Paths area = filledArea(restArea);
        const ClipperLib::Paths ringArea = kr::OffsetPaths(area, -stepover / 2.0);
        const ClipperLib::Paths farFromRings = kr::Subtract(area, kr::OffsetPaths(ringArea, stepover));
        if (farFromRings.empty())
            return {};
        const ClipperLib::Paths farFromPasses =
            kr::Intersect(farFromRings, kr::OffsetPaths(filledArea(bottom), -stepover));
        if (kr::PathsArea(farFromPasses) < Sliver * kr::SquareUnitsPerSquareMm)
            return {};
        const ClipperLib::Paths left = kr::Subtract(area, kr::OffsetPaths(ringArea, stepover / 2.0 + m_job.tolerance));
        return kr::FromClipperPaths(piecesReaching(left, farFromPasses));
    }

    void finishNarrowBottom(const Region2d& region, const Progress& progress)
    {
        const Outlines bottom = inset(region, m_reach);
        if (m_job.pocketEnabled)
            append(m_paths.clearing, clearWithVee(inTile(bottom), 0.0, progress));
        else
            append(m_paths.flatOutlines, bottom);
    }

    void carvePointed(const Region2d& region, const Progress& progress) { carve(region, CarvingPointed, progress); }
    void carveFlat(const Region2d& region, const Progress& progress) { carve(region, CarvingFlat, progress); }

    /// One region at a time, since the engine would merge regions that touch.
    void carve(const Region2d& region, Stage stage, const Progress& progress)
    {
        cam::VCarve2D engine;
        engine.angle = m_job.angle;
        engine.maxDepth = m_job.depth;
        engine.tolerance = m_job.tolerance;
        engine.flatBottom = stage == CarvingFlat;
        engine.progress = progress;
        Outlines outlines{region.outer};
        append(outlines, region.holes);
        engine.contours = simpleOutlines(outlines);
        engine.Calculate();
        append(m_paths.carving, std::move(engine.paths));
    }

    std::array<VCarvePaths::Groups*, 3> groupLists() { return {&m_paths.pocket, &m_paths.clearing, &m_paths.rest}; }

    void tidy()
    {
        requireNotCancelled(m_progress);
        for (VCarvePaths::Groups* groups : groupLists())
            std::ranges::for_each(*groups, simplify<CPolyline2d>);
        simplify(m_paths.flatOutlines);
        simplify(m_paths.carving);
        m_job.tile.ClipPolylines(m_paths.flatOutlines);
        m_job.tile.ClipPolylines(m_paths.carving);
    }

    void order()
    {
        constexpr int lists = 5;
        const Progress progress = m_progress.Child(Ordering);
        const auto step = [&] {
            progress->Step();
            requireNotCancelled(m_progress);
        };
        progress->Begin(lists);
        for (VCarvePaths::Groups* groups : groupLists()) {
            cam::OrderPathGroups2d(*groups);
            step();
        }
        cam::OrderPaths2dKeepDirection(m_paths.flatOutlines);
        step();
        cam::OrderPaths(m_paths.carving);
        step();
    }

    const VCarveJob& m_job;
    kr::progress& m_progress;
    double m_reach; ///< Half the width of the V-bit's cut at full depth.

    Regions m_pointed; ///< Too narrow for the V-bit ever to reach full depth.
    Regions m_flat;    ///< The others; each is also in one of the next two lists.
    Regions m_wide;    ///< The pocket tool fits onto their bottom.
    Regions m_narrow;
    VCarvePaths m_paths;
};

} // namespace

VCarvePaths planVCarve(const std::vector<CPolyline2d>& closedOutlines, const VCarveJob& job, kr::progress& progress)
{
    return Planner(job, progress).plan(closedOutlines);
}
