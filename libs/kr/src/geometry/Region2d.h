#pragma once

#include "geometry/CPolyline2d.h"

#include <vector>

/// An area of material: a closed counter-clockwise contour with the closed clockwise holes directly inside it.
struct Region2d {
    CPolyline2d outer;
    std::vector<CPolyline2d> holes;
};
