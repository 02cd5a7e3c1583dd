#pragma once

// Turns a height map into an adaptive triangle mesh for the 3-D view.

#include "geometry/Point.h"
#include "machining/relief.h"
#include "relief/tri.h"

#include <vector>

namespace maptomesh {

struct Params {
    double cellSize = 1.0; ///< millimetres per sample
    double zScale = 1.0;
    double errorTarget = 0.02;
    double floor = 0.001; ///< scaled heights at or below it count as empty
    int budget = 250000;  ///< of leaves
    int initialDepth = 10;
    bool flips = true;
    Point origin;       ///< added to every vertex
    int pixelLimit = 0; ///< a larger map is downsampled first; 0 for no limit
};

struct Stats {
    int leaves = 0;
    int surfaceTriangles = 0;
    int skirtTriangles = 0;
    int downsample = 1;
    double remainingError = 0.0; ///< 0 unless the budget ran out
    bool budgetExhausted = false;
    double totalMs = 0.0;
    int flips = 0;
    double pyramidMs = 0.0;
    double refineMs = 0.0;
    double flipMs = 0.0;
    double emitMs = 0.0;
};

/// Appends the surface, then the walls that close it at the border and at empty cells.
void mapToMesh(Stats& stats, std::vector<tri>& mesh, const art::relief& map, const Params& params);

namespace detail {

/// A map with one sample, the highest, for each square block of another.
struct ReducedMap : art::relief {
    static ReducedMap fromMap(const art::relief& map, int blockSize);
};

} // namespace detail
} // namespace maptomesh

/// The mesh of a composite relief. Never null; after a failure it holds what was built.
tri_vec_ptr renderModelTriangles(const art::relief& relief, double cellSize);
