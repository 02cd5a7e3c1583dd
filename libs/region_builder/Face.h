#pragma once

#include "region_builder/Segment.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace select_areas {

using FaceId = std::uint64_t;

/// A bounded area between the input vectors. Edge k runs from point k of the outline to the next.
struct Face {
    FaceId id = 0;
    Ring outline; ///< counter-clockwise; what floats inside the face is not part of it
    std::vector<std::optional<EdgeSource>> edgeSources;
    std::vector<bool> edgeIsExtension;
    ScaledBounds bounds;
    double area = 0.0;              ///< of the outline, in lattice units squared
    std::vector<FaceId> neighbours; ///< the faces that share an edge with this one, ascending
    std::int32_t depth = 0;         ///< how many larger faces contain the first point of the outline

    Segments edges() const;
};

/// The faces of a planar set of segments, numbered in order. Slivers are left out, with a message.
std::vector<Face> findFaces(const Segments& segments, const BuildOptions& options, Messages& messages);

/// Whether `inner` lies inside the outline of `outer`, another face of the same arrangement.
bool faceContains(const Face& outer, const Face& inner, std::int64_t tolerance);

/// The points at which the edges of a closed walk start.
Ring ringOf(const Segments& loop);

} // namespace select_areas
