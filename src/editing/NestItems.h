#pragma once

// Sorting loose vectors into the parts that they describe.

#include "elements/DocElementEx.h"
#include "nesting/Paths.h"

#include <memory>
#include <vector>

namespace kr {
class progress;
}

/// One vector that takes part in a nest.
struct NestData {
    DocElementExPtr element;
    CPolyline2d outline;
    /// For a closed vector, one counter-clockwise path around all of it.
    micronest::Path64 integerPath;
    bool closed = false;
    /// Set by computeBoxAreas().
    double boxArea = 0.0;
};

/// An outer contour with the vectors that move with it.
struct NestItem : NestData {
    std::vector<std::shared_ptr<NestData>> attached{};
    std::vector<std::shared_ptr<NestData>> holes{};
};

/// With `innerAsHoles`, closed vectors alternate between item and hole from the outside in; without, all that lie in an
/// outermost one are attached to it. An open vector is attached to every item that it passes over.
/// False when no item results, or the progress was killed.
bool buildNestItems(const ElementList& selection, std::vector<NestItem>& items, double tolerance, bool innerAsHoles,
                    const std::shared_ptr<kr::progress>& progress);

/// Gives each item the area of its largest bounding box over that many evenly spaced angles.
void computeBoxAreas(std::vector<NestItem>& items, int rotations);

/// Whether some piece of the open path lies inside the closed one.
bool openPathCrosses(const micronest::Path64& open, const micronest::Path64& closed);
