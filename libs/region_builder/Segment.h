#pragma once

#include "region_builder/BuildOptions.h"
#include "region_builder/PathCommand.h"
#include "region_builder/ScaledPoint.h"

#include <optional>
#include <vector>

namespace select_areas {

/// A straight piece of the input on the lattice. Its ends differ.
struct Segment {
    ScaledPoint a;
    ScaledPoint b;
    std::optional<EdgeSource> source; ///< absent on the extension of an open path
    bool isExtension = false;

    ScaledBounds bounds() const { return ScaledBounds::of(a, b); }
    EdgeKey key() const { return {a, b}; }
    Segment reversed() const;
};

using Segments = std::vector<Segment>;

/// Scales and flattens the paths and extends the open ones. Adds a message for each command that it has to ignore.
/// Throws GeometryError.
Segments buildSegments(const std::vector<CommandPath>& paths, const BuildOptions& options, Messages& messages);

/// The point that lies `length` beyond q on the ray from p through q. Throws GeometryError.
ScaledPoint extendEndpoint(const ScaledPoint& p, const ScaledPoint& q, std::int64_t length);

} // namespace select_areas
