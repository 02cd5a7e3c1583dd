#pragma once

#include <memory>
#include <vector>

#include "geometry/CPolyline.h"

namespace cam {

/// One region at one offset. Its rings do not repeat their first point.
struct RegionOffsetNode {
    CPolyline outline;                      ///< counter-clockwise
    std::vector<CPolyline> islands;         ///< clockwise
    std::vector<RegionOffsetNode> children; ///< what remains one stepover farther in
};

/// Clears a pocket with nested rings, chained from the inside outward where they lie a stepover apart.
class RegionOffsetTree {
public:
    /// Arcs keep within `tolerance`, and rings are simplified by a tenth of it.
    explicit RegionOffsetTree(double tolerance) : tolerance(tolerance) {}

    void AddBoundary(std::vector<Point> points) { boundaries.emplace_back(std::move(points)); }
    void AddIsland(std::vector<Point> points) { islands.emplace_back(std::move(points)); }

    /// Appends the passes, at z = 0; the outlines themselves are the outermost rings. False, without passes, when
    /// cancelled, when a boundary has fewer than three points, or when a distance fails `IsUsableStepover`.
    bool Calculate(double firstOffset, double stepover, bool reverse, std::vector<CPolyline>& out,
                   const std::shared_ptr<kr::progress>& progress) const;

private:
    double tolerance;
    std::vector<CPolyline> boundaries;
    std::vector<CPolyline> islands;
};

} // namespace cam
