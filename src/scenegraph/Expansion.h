#pragma once

// From the points of a draw item to the vertices that its pipeline reads.

#include "scenegraph/DrawItem.h"

namespace sg {

using VertexData = std::vector<float>;

/// Floats to a vertex.
inline constexpr int FatLineFloats = 8;    // both ends, side, length so far
inline constexpr int ThinLineFloats = 6;   // position, colour
inline constexpr int LitFloats = 9;        // position, colour, normal
inline constexpr int SurfaceFloats = 3;    // position
inline constexpr int QuadFloats = 5;       // position, u, v
inline constexpr int BackgroundFloats = 5; // x, y, colour

/// A rectangle is two triangles.
inline constexpr int QuadVertices = 6;

/// Two triangles to a segment, which the vertex shader spreads to their width on the screen.
VertexData expandFatLine(const std::vector<Pointf>& points);
VertexData expandThinLine(const std::vector<Pointf>& points, const Colour& colour);
/// Flat-shaded; the front is the side from which a triangle runs counter-clockwise.
VertexData expandTriangles(const std::vector<Pointf>& points, const Colour& colour);
/// Smooth-shaded, relative to the grid's origin.
VertexData expandHeightMap(const HeightGrid& grid);
VertexData expandQuad(const Quad& quad);
VertexData expandBackground(const CornerColours& corners);

} // namespace sg
