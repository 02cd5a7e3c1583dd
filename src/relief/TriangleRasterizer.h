#pragma once

#include "geometry/Point.h"
#include "machining/relief.h"

namespace art {

/// Paints triangles into a height map, interpolating their heights. X and Y are in cells, and whatever lies off the
/// map is clipped. A cell on a left or lower edge is painted and one on a right or upper edge is not, so that
/// neighbouring triangles cover each cell once.
class TriangleRasterizer {
public:
    enum class Mode { Set = 0, KeepHigher = 1, KeepLower = 2 };
    /// Drawing the edges as lines also marks triangles too thin to cover a cell.
    enum class Edges { Skip, Draw };

    TriangleRasterizer(relief& target, Mode mode)
        : TriangleRasterizer(target, mode, 0, 0, target.width(), target.height())
    {
    }
    /// Paints only the part of a grid of `gridWidth` by `gridHeight` cells that `target` holds, whose cell (0, 0) is
    /// the grid's cell (`left`, `bottom`). Each cell gets what painting the whole grid would give it.
    TriangleRasterizer(relief& target, Mode mode, int left, int bottom, int gridWidth, int gridHeight)
        : m_target(target), m_mode(mode), m_left(left), m_bottom(bottom), m_gridWidth(gridWidth),
          m_gridHeight(gridHeight)
    {
    }

    void addTriangle(const Point& a, const Point& b, const Point& c, Edges edges = Edges::Skip);
    void drawLine(float za, const Point2d& a, float zb, const Point2d& b);

private:
    struct Edge;

    void fillBetween(const Edge& longEdge, const Edge& shortEdge);
    void writeAt(const Point2d& position, double z);
    void write(int x, int y, float z);

    relief& m_target;
    Mode m_mode;
    int m_left;
    int m_bottom;
    int m_gridWidth;
    int m_gridHeight;
};

} // namespace art
