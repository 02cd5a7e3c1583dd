#pragma once

#include "simulation/CutsimGrid.h"

/// How far the quad of a flat stretch reaches into the rows beside it, in cells. Their corners lie in the middle of its
/// edges and up to the grid's tolerance off them, where the background would otherwise show in a slanting view.
inline constexpr double FlatQuadOverlap = 0.25;

/// The surface over some cells of the stock, with walls down to its bottom along the grid's border and around holes.
/// A flat stretch of a row becomes one quad.
std::vector<tri> buildTileMesh(const CutsimGrid& grid, const CutsimGrid::Cells& cells);
