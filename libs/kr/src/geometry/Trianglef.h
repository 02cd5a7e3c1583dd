#pragma once

#include "geometry/Point.h"

#include <array>

/// One facet of a mesh.
struct Trianglef {
    std::array<Pointf, 3> vertices;

    /// False when two vertices coincide or the triangle has no normal.
    bool IsValid() const;
};
