/*
 * Sorts loose cutter locations into chains by moving list nodes from the remaining points to the
 * chain that is growing. `Chain` sets the reach that the searches use and calls `BuildChain` until
 * no point is left; that links a first point to its nearest neighbour and lets `Step` extend the
 * chain both ways.
 */
#include "machining/PathChainer.h"

#include <algorithm>
#include <cmath>

#include "geometry/Angles.h"

namespace {

/// Limits for the z of a step's unit direction.
const double NearlyVertical = std::cos(kr::DegreesToRadians(10.0));
const double LevelSlope = std::sin(kr::DegreesToRadians(1.0));

Point2d axisOf(unsigned code)
{
    switch (code) {
    case 1:
        return {1.0, 0.0};
    case 3:
        return {0.0, 1.0};
    case 4:
        return {0.0, -1.0};
    default:
        return {-1.0, 0.0};
    }
}

} // namespace

bool FacesAxis(unsigned code, const Point& direction)
{
    // Heading +X, code 3 gives a cross product of 1 and so true, code 4 gives -1 and so false.
    return direction.XY().Cross(axisOf(code)) >= 0.0;
}

bool PathChainer::Chain(Points& points, std::vector<Points>& chains, double distance)
{
    squaredDistance = distance * distance;
    bool allJoined = true;
    while (!points.empty())
        allJoined &= BuildChain(points, chains.emplace_back());
    return allJoined;
}

bool PathChainer::BuildChain(Points& remaining, Points& chain) const
{
    chain.splice(chain.end(), remaining, remaining.begin());
    const std::vector<Candidate> candidates = FindCandidates(remaining, chain.back());
    if (candidates.empty())
        return false;

    const Candidate nearest = std::ranges::min(candidates, {}, &Candidate::distance);
    chain.splice(chain.end(), remaining, nearest.entry);
    const auto growTowards = [&](const Point& heading) {
        bool side = FacesAxis(chain.back().code, heading);
        while (Step(remaining, chain, heading, side)) {
        }
    };
    growTowards(nearest.direction);
    // Turning the chain round brings its first point to the back, where `Step` adds, so it can
    // grow the other way.
    chain.reverse();
    growTowards(-nearest.direction);
    return true;
}

bool PathChainer::Step(Points& remaining, Points& chain, const Point& heading, bool& side) const
{
    std::vector<Candidate> candidates = FindCandidates(remaining, chain.back());
    // A lone steep candidate may still be followed. Among several, those within 10 degrees of
    // vertical drop out, even if that leaves none and ends the chain.
    if (candidates.size() > 1)
        std::erase_if(candidates, [](const Candidate& c) { return std::abs(c.direction.z) > NearlyVertical; });
    if (candidates.empty())
        return false;

    const Candidate choice = Choose(candidates, heading, side);
    for (const Candidate& other : candidates) {
        // Points nearer than the choice and lying roughly the same way are discarded for good, so
        // no later chain picks them up.
        const bool passedOver = other.distance < choice.distance && other.direction.Dot(choice.direction) >= 0.0;
        if (passedOver)
            remaining.erase(other.entry);
    }
    chain.splice(chain.end(), remaining, choice.entry);
    side = choice.side;
    return true;
}

std::vector<PathChainer::Candidate> PathChainer::FindCandidates(Points& remaining, const kr::cl_point& walker) const
{
    std::vector<Candidate> candidates;
    for (auto entry = remaining.begin(); entry != remaining.end(); ++entry) {
        if (entry->position.DistanceSquaredXY(walker.position) <= squaredDistance) {
            Point direction = Point(entry->position) - Point(walker.position);
            const double distance = direction.Length();
            direction.Normalize();
            candidates.push_back({entry, direction, distance, FacesAxis(entry->code, direction)});
        }
    }
    return candidates;
}

PathChainer::Candidate PathChainer::Choose(std::vector<Candidate> candidates, const Point& heading, bool side)
{
    const auto changesSide = [side](const Candidate& c) { return c.side != side; };
    // Points that change sides are dropped unless all of them do, so the list cannot run empty
    // here.
    if (!std::ranges::all_of(candidates, changesSide))
        std::erase_if(candidates, changesSide);
    // The best aligned point within 1 degree of level wins, even over a better aligned one that
    // climbs or falls.
    std::ranges::stable_sort(candidates, std::greater(), [&](const Candidate& c) { return c.direction.Dot(heading); });
    const auto level =
        std::ranges::find_if(candidates, [](const Candidate& c) { return std::abs(c.direction.z) < LevelSlope; });
    return level != candidates.end() ? *level : candidates.front();
}
