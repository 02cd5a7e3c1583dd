#pragma once

#include "simulation/CutsimGrid.h"

/// How far the quad of a flat stretch reaches into the rows beside it, in cells. Their corners lie in the middle of its
/// edges, where the rasteriser's rounding would otherwise let the background sparkle through.
inline constexpr double kFlatQuadOverlap = 0.04;

/// The surface over some cells of the stock, with walls down to its bottom along the grid's border and around holes.
/// A flat stretch of a row becomes one quad.
std::vector<tri> buildTileMesh(const CutsimGrid& grid, const CutsimGrid::Cells& cells);
