#pragma once

// Outlines as the search sees them. Each side of a gap takes half the spacing, so prepared paths may touch.

#include "nesting/Paths.h"

namespace micronest {

/// Counter-clockwise, on the nearest units.
Path64 toPath(const CPolyline2d& outline);
/// The rounded mean of the vertices, about which a part rotates.
Point64 referencePoint(const Path64& outline);

/// One path around everything that the outline encloses, even where it crosses itself, and `distance` millimetres
/// more. An outline that encloses nothing stays as it is.
Path64 inflated(const Path64& outline, double distance);
/// The largest piece that is left of the outline's inside when `distance` millimetres are taken off, if any.
Path64 deflated(const Path64& outline, double distance);
/// Unchanged unless the tolerance, in millimetres, is above 0.
Path64 simplified(const Path64& path, double tolerance);

} // namespace micronest
