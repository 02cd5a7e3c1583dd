#pragma once

#include "geometry/CPolyline2d.h"
#include "machining/relief.h"

#include <array>
#include <deque>
#include <memory>
#include <vector>

class GLUtesselator;

namespace art {

/// Cuts the area inside an odd number of contours into triangles. Objects share no state, so each thread can run
/// its own.
class Tessellator {
public:
    Tessellator();

    void beginPolygon();
    void addContour(CPolyline2d contour);
    /// Three corners per triangle, at height 0.
    std::vector<Point> endPolygon();

private:
    using Vertex = std::array<double, 3>;

    static void onVertex(void* vertex, void* self);
    static void onCombine(double* position, void** neighbours, float* weights, void** vertex, void* self);

    std::deque<Vertex> m_vertices; ///< GLU keeps pointers to them until the polygon ends
    std::vector<Point> m_corners;
    std::unique_ptr<GLUtesselator, void (*)(GLUtesselator*)> m_tess;
};

/// Three corners per triangle, at height 0.
std::vector<Point> tessellate(const std::vector<CPolyline2d>& outlines);

/// Fills the area inside an odd number of the outlines, which are in cells, with one value.
void rasterizePolygons(const std::vector<CPolyline2d>& outlines, relief& target, float value);

} // namespace art
