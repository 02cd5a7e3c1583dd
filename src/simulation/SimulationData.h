#pragma once

#include "geometry/CPolyline.h"
#include "relief/tri.h"

#include <memory>
#include <vector>

/// Runs of moves. A long run comes in several pieces, each beginning where the one before ends.
using PlayedPolylines = std::vector<std::shared_ptr<const CPolyline>>;

/// A complete picture of the simulation at one moment. Nothing in it changes any more, and what is the same as in
/// the picture before is the same object in the same position.
struct SimulationData {
    std::vector<tri_vec_ptr> tiles;
    PlayedPolylines cutLines;
    PlayedPolylines rapidLines;
    double stockTop = 0.0;
};

using SimulationDataPtr = std::shared_ptr<SimulationData>;
