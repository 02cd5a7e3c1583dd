#include "toolpaths/kinds/PocketPasses.h"

#include "cam2d/RampEntry.h"
#include "foundation/ThreadPool.h"
#include "geometry/ClipperPaths.h"
#include "geometry/Offsets.h"
#include "toolpaths/kinds/Calculation.h"

#include <algorithm>

namespace {

/// How many tool radii a link may stray from the paths that have been cut.
constexpr double ClearedReach = 1.14159;
/// How many tolerances a link that runs along a wall may stray from the path there.
constexpr double WallPathTolerances = 3.0;
constexpr double RoundingSlack = 1e-8;
constexpr double FirstEntryHeight = 1.0;
/// In tool diameters: the helix itself, and how far the cutter on it reaches from its centre.
constexpr double HelixDiameter = 0.75;
constexpr double HelixReach = 0.875;
constexpr double SlowestRampShare = 1.0 / 3.0;

/// The edges of the material that a cutter leaves standing when it follows the paths.
std::vector<CPolyline2d> edgesOfCut(const std::vector<CPolyline2d>& paths, double radius)
{
    ClipperLib::Paths lines;
    for (const CPolyline2d& path : paths)
        lines.push_back(kr::ToUnorientedPath(path, kr::Rounding::Nearest));
    return kr::FromClipperPaths(kr::OffsetPaths(lines, radius, {.end = ClipperLib::etOpenRound, .arcTolerance = 1.0}));
}

bool staysNear(const cam::ContourProximity& cutPaths, const Point2d& from, const Point2d& to, double reach)
{
    const std::vector<cam::Stretch> near = cutPaths.StretchesWithin(from, to, reach + RoundingSlack);
    return near.size() == 1 && near.front().start <= RoundingSlack && near.front().end >= 1.0 - RoundingSlack;
}

} // namespace

PocketPasses::PocketPasses(const std::vector<CPolyline2d>& walls, const ToolpathToolSettings& settings,
                           double clearance)
    : m_walls(walls), m_settings(settings), m_diameter(settings.tool.diameter()), m_clearance(clearance)
{
}

std::vector<PocketPasses::Links> PocketPasses::findLinks(const std::vector<Group>& groups, kr::progress& progress) const
{
    const int count = static_cast<int>(groups.size());
    std::vector<Links> links(groups.size());
    progress.Split(count);
    kr::run_parallel(count, [&](int begin, int end) {
        for (int i = begin; i < end; ++i)
            links[i] = findLinks(groups[i], *progress.Child(i));
    });
    return links;
}

PocketPasses::Links PocketPasses::findLinks(const Group& group, kr::progress& progress) const
{
    // Paths more than a radius apart can leave pillars between them, which a low rapid would hit.
    const double radius = m_diameter / 2.0;
    const cam::ContourProximity pillars(m_settings.stepover > radius ? edgesOfCut(group, radius) : Group());
    const cam::ContourProximity cutPaths(group);

    Links links(group.size(), Link::Retract);
    progress.Begin(static_cast<int>(group.size()));
    for (std::size_t i = 0; i < group.size() && progress.Step(); ++i) {
        const Point2d from = group[i].Last();
        const Point2d to = group[(i + 1) % group.size()].First();
        if (staysClearOf(m_walls, from, to) && staysClearOf(pillars, from, to) &&
            staysNear(cutPaths, from, to, ClearedReach * radius) && hugsWallsOnlyWhereCut(cutPaths, from, to))
            links[i] = Link::StayDown;
    }
    progress.Finish();
    return links;
}

bool PocketPasses::staysClearOf(const cam::ContourProximity& edges, const Point2d& from, const Point2d& to) const
{
    // Of a cutter thinner than the tolerance, one could not tell that it had crossed an edge.
    const double distance = m_diameter / 2.0 - workingTolerance(m_settings.tolerance);
    return distance > 0.0 && edges.StretchesWithin(from, to, distance).empty();
}

/// A neck just as wide as the cutter lets a link through, but gets no path that would have cleared it.
bool PocketPasses::hugsWallsOnlyWhereCut(const cam::ContourProximity& cutPaths, const Point2d& from,
                                         const Point2d& to) const
{
    const double tolerance = workingTolerance(m_settings.tolerance);
    const auto isCut = [&](const cam::Stretch& part) {
        return staysNear(cutPaths, from + (to - from) * part.start, from + (to - from) * part.end,
                         WallPathTolerances * tolerance);
    };
    return std::ranges::all_of(m_walls.StretchesWithin(from, to, m_diameter / 2.0 + tolerance), isCut);
}

void PocketPasses::write(const Group& group, const Links& links, const std::vector<double>& levels,
                         MoveBuilder& moves) const
{
    Link link = Link::Retract;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const Pass pass{k == 0, levels[k], levels[k] + m_settings.stepdown + ApproachGap};
        for (std::size_t i = 0; i < group.size(); ++i) {
            const CPolyline path(group[i], pass.level);
            approach(group[i].First(), link, pass, moves);
            enter(path, pass, moves);
            moves.follow(path);

            link = links[i];
            const bool levelIsCleared = i + 1 == group.size();
            if (link == Link::StayDown && levelIsCleared)
                moves.rapidTo(group[i].Last(), pass.level + ApproachGap);
            else if (link == Link::StayDown && !pass.isFirst)
                moves.rapidTo(group[i].Last(), pass.safeHeight);
            else
                moves.rapidAbove(group[i].Last());
        }
    }
    if (link == Link::StayDown)
        moves.rapidAbove(group.back().Last());
}

void PocketPasses::approach(const Point2d& start, Link arrival, const Pass& pass, MoveBuilder& moves)
{
    if (arrival == Link::StayDown && !pass.isFirst) {
        moves.rapidTo(start, pass.safeHeight);
        return;
    }
    moves.rapidAbove(start);
    if (!pass.isFirst)
        moves.rapidToHeight(pass.safeHeight);
    else if (arrival == Link::Retract)
        moves.retract();
}

void PocketPasses::enter(const CPolyline& path, const Pass& pass, MoveBuilder& moves) const
{
    CPolyline entry;
    if (m_settings.enableRamping) {
        const double height = std::min(m_clearance, pass.isFirst ? FirstEntryHeight : pass.safeHeight);
        if (pass.isFirst && m_clearance > height)
            moves.rapidToHeight(height);
        entry = slopedEntry(path, height);
    }

    if (entry.LengthXY() > 0.0) {
        moves.setFeedrate(std::max(m_settings.speeds.plungerate, m_settings.speeds.feedrate * SlowestRampShare));
        moves.feedAlong(entry);
    } else {
        moves.plungeTo(path.First());
    }
}

/// A helix where there is room for one, otherwise a ramp along the path. It ends at the path's first point.
CPolyline PocketPasses::slopedEntry(const CPolyline& path, double fromHeight) const
{
    const Point start = path.First();
    if (m_walls.IsWithin(start.XY(), HelixReach * m_diameter)) {
        cam::RampEntry entry(path);
        entry.rampAngle = m_settings.rampAngle;
        entry.backAndForth = true;
        entry.Calculate(fromHeight, start.z);
        return entry.ramp;
    }
    CPolyline helix;
    cam::MakeHelixEntry(helix, start, fromHeight, HelixDiameter * m_diameter, m_settings.rampAngle, true);
    return helix;
}
