#pragma once

#include "simulation/CutsimToolShape.h"

#include <vector>

/// A place that the cutter's tip visits.
struct CutsimPoint {
    static constexpr float RapidFeed = -1.0f;

    Point position() const { return {x, y, z}; }
    bool isCutting() const { return feed > 0.0f; }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float feed = RapidFeed; ///< of the move that ends here
};

/// The moves from one tool change to the next.
struct CutsimAction {
    unsigned int toolpathIndex = 0;
    CutsimToolShape shape;
    std::vector<CutsimPoint> points;
};
