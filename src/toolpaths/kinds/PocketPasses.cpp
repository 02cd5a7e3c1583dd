#include "toolpaths/kinds/PocketPasses.h"

#include "cam2d/RampEntry.h"
#include "foundation/ThreadPool.h"
#include "geometry/ClipperPaths.h"
#include "geometry/Offsets.h"
#include "toolpaths/kinds/Calculation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// How many tool radii a link may stray from the paths that have been cut.
constexpr double ClearedReach = 1.14159;
/// How many tolerances a link that runs along a wall may stray from the path there.
constexpr double WallPathTolerances = 3.0;
constexpr double RoundingSlack = 1e-8;
/// Where a link is judged under a rounded or pointed end: circles around its axis, and points on each.
constexpr int FootprintRings = 4;
constexpr int FootprintSpokes = 16;
constexpr double FirstEntryHeight = 1.0;
/// In tool diameters: the helix itself, and how far the cutter on it reaches from its centre.
constexpr double HelixDiameter = 0.75;
constexpr double HelixReach = 0.875;
constexpr double SlowestRampShare = 1.0 / 3.0;

/// Heights are 0 at the top of the stock.
constexpr double StockTop = 0.0;

/// How far above its tip the cutting end of `tool` reaches at `distance` from its axis.
double heightAboveTip(const vlTool& tool, double distance)
{
    const double radius = tool.diameter() / 2.0;
    distance = std::clamp(distance, 0.0, radius);
    if (tool.isVee())
        return distance / std::tan(tool.angle() * std::numbers::pi / 180.0);
    const double corner = std::min(tool.cornerRadius(), radius);
    const double intoCorner = distance - (radius - corner);
    if (corner <= 0.0 || intoCorner <= 0.0)
        return 0.0;
    return corner - std::sqrt(std::max(0.0, corner * corner - intoCorner * intoCorner));
}

/// How far from its axis the cutting end of `tool` first rises `height` above its tip; its radius if it never does.
double distanceAtHeight(const vlTool& tool, double height)
{
    const double radius = tool.diameter() / 2.0;
    if (tool.isVee())
        return std::clamp(height * std::tan(tool.angle() * std::numbers::pi / 180.0), 0.0, radius);
    const double corner = std::min(tool.cornerRadius(), radius);
    if (corner <= 0.0 || height >= corner)
        return radius;
    const double belowRim = corner - std::max(height, 0.0);
    return radius - corner + std::sqrt(corner * corner - belowRim * belowRim);
}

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
    : m_walls(walls), m_settings(settings), m_diameter(settings.tool.diameter()), m_clearance(clearance),
      m_ridge(heightAboveTip(settings.tool, settings.stepover / 2.0))
{
}

PocketPasses::Pass PocketPasses::passAt(const std::vector<double>& levels, std::size_t k) const
{
    const double level = levels[k];
    const double aboveLevelBefore = level + m_settings.stepdown + ApproachGap;
    if (k == 0 || m_ridge <= 0.0)
        return {k == 0, level, aboveLevelBefore};
    return {false, level, std::max(aboveLevelBefore, aboveWhatIsLeft(levels[k - 1]))};
}

/// Clear of the ridges that a rounded or pointed end leaves between the paths of `level`, which cannot stand
/// higher than the stock. A flat end leaves none.
double PocketPasses::aboveWhatIsLeft(double level) const
{
    return (m_ridge > 0.0 ? std::min(StockTop, level + m_ridge) : level) + ApproachGap;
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
    // Between the paths a rounded or pointed end leaves ridges, which stand higher the farther they lie from a
    // path; a link stays where they are no higher than those between neighbouring paths.
    const double reach =
        m_ridge > 0.0 ? std::min(ClearedReach * radius, m_settings.stepover / 2.0) : ClearedReach * radius;

    Links links(group.size(), Link::Retract);
    progress.Begin(static_cast<int>(group.size()));
    for (std::size_t i = 0; i < group.size() && progress.Step(); ++i) {
        const Point2d from = group[i].Last();
        const Point2d to = group[(i + 1) % group.size()].First();
        if (staysClearOf(m_walls, from, to) && staysClearOf(pillars, from, to) &&
            staysNear(cutPaths, from, to, reach) && hugsWallsOnlyWhereCut(cutPaths, from, to) &&
            passesOverRidges(cutPaths, from, to))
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

/// Whether a cutter that travels just above the ridges between the paths meets none that stands higher. Ridges stand
/// higher the farther they lie from every path, and the cutter's surface rises away from its axis: so each point
/// under the cutter has to lie closer to a path, the closer it lies to the axis.
bool PocketPasses::passesOverRidges(const cam::ContourProximity& cutPaths, const Point2d& from, const Point2d& to) const
{
    if (m_ridge <= 0.0)
        return true;
    const double radius = m_diameter / 2.0;
    for (int ring = 1; ring <= FootprintRings; ++ring) {
        const double fromAxis = radius * ring / FootprintRings;
        const double reach = distanceAtHeight(m_settings.tool, heightAboveTip(m_settings.tool, fromAxis) + m_ridge);
        if (reach >= radius)
            continue; // no ridge between the paths reaches the cutter's surface there
        for (int spoke = 0; spoke < FootprintSpokes; ++spoke) {
            const double angle = 2.0 * std::numbers::pi * spoke / FootprintSpokes;
            const Point2d offset = Point2d(std::cos(angle), std::sin(angle)) * fromAxis;
            if (!staysNear(cutPaths, from + offset, to + offset, reach))
                return false;
        }
    }
    return true;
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
        const Pass pass = passAt(levels, k);
        for (std::size_t i = 0; i < group.size(); ++i) {
            const CPolyline path(group[i], pass.level);
            approach(group[i].First(), link, pass, moves);
            enter(path, pass, moves);
            moves.follow(path);

            link = links[i];
            const bool levelIsCleared = i + 1 == group.size();
            if (link == Link::StayDown && levelIsCleared)
                moves.rapidTo(group[i].Last(), aboveWhatIsLeft(pass.level));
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
