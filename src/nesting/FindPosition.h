#pragma once

#include "nesting/Paths.h"

#include <optional>
#include <vector>

namespace micronest {

/// What one placed part means for the part that is to be placed, in sheet coordinates.
struct Obstacle {
    Paths64 noFit;
    /// The positions inside `noFit` that are free after all, because they lie in a hole.
    Paths64 holeFits;
};

/// The lowest, then leftmost free position inside `innerFit`, where one in a hole wins over all others. Candidates are
/// the vertices of all the polygons, the crossings of the inner-fit and no-fit ones and, with `edgeCandidates`, the
/// quarter points of their edges.
std::optional<Point64> findPosition(const Paths64& innerFit, const std::vector<Obstacle>& obstacles,
                                    bool edgeCandidates);

} // namespace micronest
