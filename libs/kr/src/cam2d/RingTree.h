#pragma once

// How the cutout engine nests its rings and links them into loops.

#include "geometry/ClipperPaths.h"

#include <functional>
#include <vector>

namespace kr {
class progress;
}

namespace cam {

class ContourProximity;

/// A contour or a ring, with those directly inside it. The root of a tree has no polygon.
struct RingNode {
    ClipperLib::Path polygon;
    int level = 0;              ///< 0 for a contour, 1 for the ring next to it, and so on.
    bool aroundContour = false; ///< Of a ring: the wall that it follows lies inside it.
    std::vector<RingNode> children;
};

/// Nests polygons that do not cross. Siblings keep the order of the list.
RingNode BuildRingTree(std::vector<RingNode> polygons);

/// Visits every node that has a polygon, after its children.
void CollectPostOrder(const RingNode& node, const std::function<void(const RingNode&)>& visit);

/// When the cutter may go straight from one ring to the next without lifting.
struct LinkLimits {
    double reach = 0.0;               ///< The longest link.
    const ContourProximity& contours; ///< What a link must keep away from,
    double clearance = 0.0;           ///< and by how much.
};

/// Appends the subtree's rings as groups of loops, those of inner contours first.
void linkAll(const RingNode& node, std::vector<std::vector<CPolyline2d>>& groups, const LinkLimits& limits,
             kr::progress& progress);

/// Makes a closed polyline start in the middle of its longest edge.
void RestartAtLongestEdge(CPolyline2d& ring);

/// Makes a closed polyline start at its point nearest to `target`. False, and no change, beyond `reach`.
bool RestartAtNearest(CPolyline2d& ring, const Point2d& target, double reach);

} // namespace cam
