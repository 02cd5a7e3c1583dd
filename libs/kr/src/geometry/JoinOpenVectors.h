#pragma once

#include "geometry/CPolyline.h"

#include <vector>

/// Tidies an imported drawing (all at z = 0): joins open outlines whose ends are closer than `tolerance`, moves
/// those that close to `closed`, drops duplicates, and simplifies everything by a fifth of the tolerance.
void JoinOpenVectors(std::vector<CPolyline>& open, std::vector<CPolyline>& closed, double tolerance);
