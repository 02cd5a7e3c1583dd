#pragma once

#include <list>
#include <vector>

#include "geometry/Point.h"
#include "machining/ClPoint.h"

/// Turns a cloud of cutter locations into chains, by walking from each point to a nearby one that keeps the heading,
/// the level and the side on which the surface lies.
class PathChainer {
public:
    using Points = std::list<kr::cl_point>;

    /// Uses up `points` and appends their chains, in which neighbours lie at most `distance` apart in plan.
    /// Returns false when some chain consists of a single point.
    bool Chain(Points& points, std::vector<Points>& chains, double distance);

private:
    /// A remaining point as seen from the end of the chain.
    struct Candidate {
        Points::iterator entry;
        Point direction; ///< of unit length, or zero
        double distance;
        bool side;
    };

    bool BuildChain(Points& remaining, Points& chain) const;
    bool Step(Points& remaining, Points& chain, const Point& heading, bool& side) const;
    std::vector<Candidate> FindCandidates(Points& remaining, const kr::cl_point& walker) const;
    static Candidate Choose(std::vector<Candidate> candidates, const Point& heading, bool side);

    double squaredDistance = 0.0;
};

/// Whether the axis that a cutter location's `code` names lies to the left of `direction`, or along it.
bool FacesAxis(unsigned code, const Point& direction);
