#pragma once

class path;

/// Whether every point of a path from a file is finite and within the range in which the geometry kernel works.
bool isWithinCoordinateRange(const path& outline);
