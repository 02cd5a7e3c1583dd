#pragma once

// Turning an order of the parts, and a rotation for each, into positions on the sheet.

#include "nesting/NfpCache.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace micronest {

/// The prepared geometry of a run, which all placements share and none changes.
struct NestProblem {
    /// Centred on their reference points and grown by half the spacing.
    Paths64 parts;
    /// For each part; shrunk by half the spacing.
    std::vector<Paths64> holes;
    NfpCache cache;
    int rotations = 1;
    bool edgeCandidates = true;
    bool allowHoles = false;
};

/// Where a part's reference point goes, in units.
struct Placement {
    bool placed = false;
    std::int64_t x = 0;
    std::int64_t y = 0;
};

struct PlacementSolution {
    /// By part index.
    std::vector<Placement> placements;
    int placedCount = 0;
    /// One more placed part outweighs any gain in density.
    double fitness = 0.0;
};

/// Puts each part in turn at its lowest, then leftmost free position, and leaves out those that have none.
/// `rotation` is by part index. Nothing when the progress was killed meanwhile.
std::optional<PlacementSolution> placeParts(const std::vector<int>& order, const std::vector<int>& rotation,
                                            const NestProblem& problem, const kr::progress* progress = nullptr);

/// Asks the cache for what placeParts() needed to reach `solution`, so that a kept solution counts in its usage.
void repeatRequests(const std::vector<int>& order, const std::vector<int>& rotation, const PlacementSolution& solution,
                    const NestProblem& problem);

} // namespace micronest
