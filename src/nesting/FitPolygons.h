#pragma once

// The two kinds of region that tell where a part's reference point may go. All arguments run counter-clockwise.

#include "nesting/Paths.h"

namespace micronest {

/// The positions at which every vertex of the part lies inside the container.
Paths64 innerFitPolygon(const Path64& container, const Path64& part);

/// The positions at which the orbiting part overlaps the stationary one; on the border they touch. Pockets that the
/// orbiting part could not slide into count as overlaps, so the result has no holes.
Paths64 noFitPolygon(const Path64& stationary, const Path64& orbiting);

} // namespace micronest
