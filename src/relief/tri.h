#pragma once

#include "geometry/Point.h"

#include <array>
#include <memory>
#include <vector>

/// A triangle of a mesh for the 3-D view.
using tri = std::array<Pointf, 3>;
using tri_vec_ptr = std::shared_ptr<std::vector<tri>>;
