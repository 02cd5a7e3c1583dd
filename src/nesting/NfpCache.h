#pragma once

#include "nesting/Paths.h"

#include <array>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kr {
class progress;
}

namespace micronest {

/// The fit polygons of one nesting run, computed on first request and shared between parts of the same shape.
/// Any thread may look them up. References stay valid until the next build().
class NfpCache {
public:
    struct Usage {
        long long used = 0;
        long long possible = 0;
    };

    /// `holes` may be shorter than `parts`.
    void build(const Path64& sheet, const Paths64& parts, const std::vector<Paths64>& holes, int rotations,
               bool allowHoles);

    /// In sheet coordinates.
    const Paths64& innerFit(int part, int rotation) const;
    /// Relative to the stationary part. Empty for a part against itself.
    const Paths64& noFit(int stationary, int stationaryRotation, int orbiting, int orbitingRotation) const;
    /// Relative to the holder. Empty for a part against itself, and when holes are not allowed.
    const Paths64& holeFit(int holder, int holderRotation, int hole, int orbiting, int orbitingRotation) const;
    int holeCount(int part) const;

    void clearUsage();
    /// How many different requests were made since clearUsage(), and how many there can be.
    Usage usage() const;

private:
    /// Stationary part, its rotation, its hole, moving part, its rotation; -1 where there is none.
    using Key = std::array<int, 5>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    struct Part {
        /// The first part with the same outline and holes; only that one has the rotated copies.
        int shape = 0;
        int holeCount = 0;
        Paths64 rotated;
        std::vector<Paths64> rotatedHoles;
    };

    Part rotatedPart(int index, const Path64& outline, const Paths64& holes) const;
    const Paths64& lookUp(const Key& request) const;
    Paths64 compute(const Key& key) const;

    Path64 m_sheet;
    std::vector<Part> m_parts;
    int m_rotations = 1;
    bool m_allowHoles = false;

    std::unique_ptr<std::mutex> m_mutex = std::make_unique<std::mutex>();
    mutable std::unordered_map<Key, Paths64, KeyHash> m_polygonsByShape;
    mutable std::unordered_set<Key, KeyHash> m_requests;
};

/// Marks the progress, if there is one, as finished.
NfpCache buildNfpCache(const Path64& sheet, const Paths64& parts, const std::vector<Paths64>& holes, int rotations,
                       bool allowHoles, const std::shared_ptr<kr::progress>& progress);

} // namespace micronest
