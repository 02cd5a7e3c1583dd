/*
 * Builds an arrangement by placing one part after another around those already there. For each
 * part, Arrangement::place() gathers the cached fit polygons, moves them to where the obstacles
 * lie, asks findPosition() for a point and checks the real outlines before it accepts. Earlier
 * parts stay put, so the order and the rotations decide the outcome. repeatRequests() walks the
 * same path through the cache without placing, and must change along with freePosition().
 */
#include "nesting/Placement.h"

#include "foundation/progress.h"
#include "geometry/Booleans.h"
#include "geometry/Offsets.h"
#include "nesting/FindPosition.h"

namespace micronest {

namespace {

// Three parts at density 0.8 score 3000 + 400 = 3400, and four at 0.5 score 4000 + 250 = 4250.
constexpr double FitnessPerPart = 1000.0;
constexpr double FitnessOfFullDensity = 500.0;

struct Pose {
    int part = 0;
    int rotation = 0;
    Point64 position{};
};

struct PlacedPart {
    Pose pose;
    Paths64 material;
    Box box;
};

Obstacle obstacleOf(const Pose& placed, const Pose& moving, const NfpCache& cache)
{
    Obstacle obstacle;
    // Cached polygons are relative to the obstacle's reference point, so they have to move to its
    // position.
    obstacle.noFit =
        translatePaths(cache.noFit(placed.part, placed.rotation, moving.part, moving.rotation), placed.position);
    for (int hole = 0; hole < cache.holeCount(placed.part); ++hole) {
        for (const Path64& fit : cache.holeFit(placed.part, placed.rotation, hole, moving.part, moving.rotation))
            obstacle.holeFits.push_back(translatePath(fit, placed.position));
    }
    return obstacle;
}

/// Fit polygons are rounded to whole units, so parts that touch along a slanted edge can overlap by a hair.
bool isMoreThanSliver(const Paths64& overlap)
{
    // Shrinking takes 2 units off every side: a strip 3 units wide vanishes, while one 10 wide
    // keeps 6 and counts as an overlap.
    return hasArea(overlap) && hasArea(kr::OffsetByUnits(overlap, -RoundingReach, {.join = ClipperLib::jtMiter}));
}

/// The sheet as it fills up.
class Arrangement {
public:
    Arrangement(const NestProblem& problem, const kr::progress* progress) : m_problem(problem), m_progress(progress) {}

    bool interrupted() const { return m_progress && m_progress->Killed(); }

    // Changes the arrangement only on success. If the position found collides, the part is left
    // out without trying another. A kill also gives an empty answer, which the caller tells apart
    // by interrupted().
    std::optional<Point64> place(Pose pose)
    {
        const std::optional<Point64> position = freePosition(pose);
        if (!position)
            return std::nullopt;
        pose.position = *position;
        const Path64 outline = posed(m_problem.parts[pose.part], pose);
        if (collides(outline))
            return std::nullopt;

        m_placed.push_back({pose, placedMaterial(outline, pose), Box(outline)});
        m_box.include(outline);
        // Counts the grown outline in full, without taking off its holes, so this density differs
        // from the ratio that Nester reports.
        m_area += std::abs(ClipperLib::Area(outline));
        return position;
    }

    double fitness() const
    {
        if (m_placed.empty())
            return 0.0;
        const double boxArea = m_box.width() * m_box.height();
        const double density = boxArea > 0.0 ? m_area / boxArea : 0.0;
        return double(m_placed.size()) * FitnessPerPart + density * FitnessOfFullDensity;
    }

private:
    Path64 posed(const Path64& path, const Pose& pose) const
    {
        return transformPath(path, pose.rotation, m_problem.rotations, pose.position);
    }

    std::optional<Point64> freePosition(const Pose& pose) const
    {
        // This reference outlives the requests below, because the cache does not move stored
        // polygons when it adds others.
        const Paths64& innerFit = m_problem.cache.innerFit(pose.part, pose.rotation);
        if (innerFit.empty())
            return std::nullopt;
        std::vector<Obstacle> obstacles;
        obstacles.reserve(m_placed.size());
        for (const PlacedPart& placed : m_placed) {
            // Asked for each obstacle, since a fit polygon not yet in the cache is computed on the
            // spot.
            if (interrupted())
                return std::nullopt;
            obstacles.push_back(obstacleOf(placed.pose, pose, m_problem.cache));
        }
        return findPosition(innerFit, obstacles, m_problem.edgeCandidates);
    }

    Paths64 placedMaterial(const Path64& outline, const Pose& pose) const
    {
        Paths64 material{outline};
        if (m_problem.allowHoles && pose.part < std::ssize(m_problem.holes)) {
            // Cuts the holes out, so that a part lying in one does not collide with its holder.
            // They are already shrunk, which leaves the gap in the material.
            for (const Path64& hole : m_problem.holes[pose.part])
                material = kr::Subtract(material, {posed(hole, pose)}, kr::NonZero);
        }
        return material;
    }

    /// The fit polygon of a hole tests only vertices, so an edge can still cut a corner of it.
    bool collides(const Path64& outline) const
    {
        const Box box(outline);
        return std::ranges::any_of(m_placed, [&](const PlacedPart& placed) {
            return box.meets(placed.box) && isMoreThanSliver(kr::Intersect({outline}, placed.material, kr::NonZero));
        });
    }

    const NestProblem& m_problem;
    const kr::progress* m_progress;
    std::vector<PlacedPart> m_placed;
    Box m_box;
    double m_area = 0.0;
};

} // namespace

std::optional<PlacementSolution> placeParts(const std::vector<int>& order, const std::vector<int>& rotation,
                                            const NestProblem& problem, const kr::progress* progress)
{
    PlacementSolution solution;
    // Entries start as unplaced and are indexed by part, not by turn, so the loop writes only the
    // successes.
    solution.placements.resize(problem.parts.size());
    Arrangement arrangement(problem, progress);
    for (const int part : order) {
        if (const std::optional<Point64> position = arrangement.place({part, rotation[part]})) {
            solution.placements[part] = {true, position->X, position->Y};
            ++solution.placedCount;
        }
        // Comes after place(), whose empty answer may be due to a kill; the partial solution is
        // then discarded.
        if (arrangement.interrupted())
            return std::nullopt;
    }
    solution.fitness = arrangement.fitness();
    return solution;
}

void repeatRequests(const std::vector<int>& order, const std::vector<int>& rotation, const PlacementSolution& solution,
                    const NestProblem& problem)
{
    std::vector<Pose> placed;
    for (const int part : order) {
        const Pose pose{part, rotation[part]};
        // place() gives up here before it asks about any obstacle, so nothing more is requested.
        if (problem.cache.innerFit(part, pose.rotation).empty())
            continue;
        // Only the requests count, so the obstacle is thrown away and the positions can stay zero.
        // A part that found no place had asked about every earlier one too, but does not become an
        // obstacle itself.
        for (const Pose& earlier : placed)
            obstacleOf(earlier, pose, problem.cache);
        if (solution.placements[part].placed)
            placed.push_back(pose);
    }
}

} // namespace micronest
