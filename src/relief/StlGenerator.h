#pragma once

// Renders a mesh into the height map that a mesh component keeps in its place.

#include "machining/relief.h"
#include "relief/StlReader.h"

namespace kr {
class progress;
}

/// The side of a mesh that faces upwards.
enum class MeshOrientation { Top, Bottom, Left, Right, Front, Back };

/// A mesh seen from above, the highest surface winning.
struct StlGenerator {
    /// Heights in model units above the mesh's lowest point; empty where no facet is.
    art::ReliefPtr relief;
    /// Model units per sample.
    double sampleSize = 0.0;
};

/// The map has 4096 samples on its longer side. It is null when the work was cancelled, and when the mesh covers no
/// area seen from that side.
StlGenerator buildStlRelief(const std::vector<CFace>& faces, MeshOrientation orientation, kr::progress& progress);
