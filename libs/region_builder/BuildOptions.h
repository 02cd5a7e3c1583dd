#pragma once

#include "region_builder/ScaledPoint.h"

#include <cstdint>
#include <string>
#include <vector>

namespace select_areas {

using Messages = std::vector<std::string>;

/// How vectors become faces. All but the scale are in lattice units.
struct BuildOptions {
    double scale = 1000.0;              ///< lattice units per user unit
    std::int64_t tolerance = 1;         ///< for snapping, merging and flattening
    std::int32_t curveSegments = 24;    ///< rounded up to a power of two, the most pieces that a curve is cut into
    std::int64_t areaThreshold = -1;    ///< faces up to this area are slivers; negative means (2 x tolerance)^2
    std::int64_t openPathExtension = 0; ///< added at both ends of every open subpath
};

/// A copy in which every invalid field has its default, with one message for each.
BuildOptions validateBuildOptions(const BuildOptions& options, Messages& messages);

/// Throws GeometryError for a point that has no place on the lattice.
ScaledPoint scalePoint(const Point2d& point, const BuildOptions& options);

} // namespace select_areas
