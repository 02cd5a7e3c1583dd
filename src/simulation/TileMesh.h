#pragma once

#include "simulation/CutsimGrid.h"

/// The surface over some cells of the stock, with walls down to its bottom along the grid's border and around holes.
/// A flat stretch of a row becomes one quad.
std::vector<tri> buildTileMesh(const CutsimGrid& grid, const CutsimGrid::Cells& cells);
