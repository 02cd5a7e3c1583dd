#pragma once

#include <vector>

#include "cam3d/RegionOffsetTree.h"

namespace cam {

/// Appends every ring of the regions once: first the outlines, then the islands, each from the middle of the pocket
/// toward its walls. A ring that lies a stepover from the end of the one before continues that pass.
void ChainOffsetRings(std::vector<RegionOffsetNode> regions, double stepover, double tolerance,
                      std::vector<CPolyline>& out);

} // namespace cam
