/*
 * Turns points, grids and rectangles into flat lists of floats, one vertex after another and
 * without indices. The order of the arguments to appendVertex is the layout of the vertex, and
 * their floats must add up to the matching constant in the header, by which the buffers are later
 * divided into vertices. Input too short for a single primitive gives an empty list.
 */
#include "scenegraph/Expansion.h"

#include <algorithm>

namespace sg {
namespace {

/// The corners of a rectangle, counter-clockwise from the bottom left, and the order that makes them two triangles.
constexpr struct {
    int x;
    int y;
} CellCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// Both triangles share the diagonal from the bottom left to the top right and run
// counter-clockwise.
constexpr int CornerOrder[QuadVertices] = {0, 1, 2, 0, 2, 3};

void append(VertexData& data, const Pointf& p)
{
    data.insert(data.end(), {p.x, p.y, p.z});
}

// Leaves out alpha, as the vertex layouts have room for three channels only.
void append(VertexData& data, const Colour& colour)
{
    data.insert(data.end(), colour.begin(), colour.begin() + 3);
}

void append(VertexData& data, float value)
{
    data.push_back(value);
}

template <class... Parts>
void appendVertex(VertexData& data, const Parts&... parts)
{
    (append(data, parts), ...);
}

// A vector with hardly any length comes back as it is, which avoids a division by zero for
// triangles without area.
Pointf unit(const Pointf& vector)
{
    const double length = vector.Length();
    return length > 1e-8 ? vector / length : vector;
}

} // namespace

VertexData expandFatLine(const std::vector<Pointf>& points)
{
    // The sign is the side of the line; 1 is the segment's start and 2 its end.
    constexpr float sides[QuadVertices] = {-1, 1, 2, -1, 2, -2};
    VertexData data;
    data.reserve(points.size() * QuadVertices * FatLineFloats);
    float travelled = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto length = float(points[i].Distance(points[i - 1]));
        // Each of the six vertices carries both ends, so the shader can work out the direction.
        // Only the side and the length differ: for points at x = 0, 3 and 5 the lengths are 0 and
        // 3, then 3 and 5, and so run on across the joint.
        for (const float side : sides)
            appendVertex(data, points[i - 1], points[i], side, std::abs(side) > 1.5f ? travelled + length : travelled);
        travelled += length;
    }
    return data;
}

// Makes separate pairs, so inner points appear twice: 3 points give 4 vertices.
VertexData expandThinLine(const std::vector<Pointf>& points, const Colour& colour)
{
    VertexData data;
    data.reserve(points.size() * 2 * ThinLineFloats);
    for (std::size_t i = 1; i < points.size(); ++i) {
        appendVertex(data, points[i - 1], colour);
        appendVertex(data, points[i], colour);
    }
    return data;
}

VertexData expandTriangles(const std::vector<Pointf>& points, const Colour& colour)
{
    VertexData data;
    data.reserve(points.size() * LitFloats);
    // One or two points left over at the end are dropped: 7 points give two triangles. Adding to
    // `first` rather than subtracting from the size keeps short lists from wrapping round.
    for (std::size_t first = 0; first + 2 < points.size(); first += 3) {
        const Pointf normal = unit((points[first + 1] - points[first]).Cross(points[first + 2] - points[first]));
        for (std::size_t corner = first; corner < first + 3; ++corner)
            appendVertex(data, points[corner], colour, normal);
    }
    return data;
}

VertexData expandHeightMap(const HeightGrid& grid)
{
    // The product is taken in std::size_t, so that a large grid does not overflow int.
    if (grid.columns < 2 || grid.rows < 2 || grid.heights.size() < std::size_t(grid.columns) * grid.rows)
        return {};
    const auto z = [&grid](int column, int row) {
        return grid.heights[std::size_t(std::clamp(row, 0, grid.rows - 1)) * grid.columns +
                            std::clamp(column, 0, grid.columns - 1)];
    };
    VertexData data;
    data.reserve(grid.heights.size() * QuadVertices * LitFloats);
    for (int row = 0; row < grid.rows - 1; ++row) {
        for (int column = 0; column < grid.columns - 1; ++column) {
            for (const int corner : CornerOrder) {
                const int x = column + CellCorners[corner].x;
                const int y = row + CellCorners[corner].y;
                // The slope comes from the neighbours on both sides; at the border, clamping puts
                // the point itself in place of the missing one. Where heights rise by 1 per column
                // of width 1, this is (-2, 0, 2), which leans back by 45 degrees.
                const Pointf normal(z(x - 1, y) - z(x + 1, y), z(x, y - 1) - z(x, y + 1), 2.0f * grid.cellSize);
                appendVertex(data, Pointf(x * grid.cellSize, y * grid.cellSize, z(x, y)), grid.colour, unit(normal));
            }
        }
    }
    return data;
}

VertexData expandQuad(const Quad& quad)
{
    VertexData data;
    for (const int corner : CornerOrder) {
        const auto [x, y] = CellCorners[corner];
        // v runs against y, which puts the first row of the picture at +y.
        appendVertex(data, quad.centre + Pointf((x - 0.5f) * quad.width, (y - 0.5f) * quad.height, 0.0f), float(x),
                     1.0f - y);
    }
    return data;
}

VertexData expandBackground(const CornerColours& corners)
{
    VertexData data;
    // Maps corner coordinates 0 and 1 to -1 and 1, the edges of clip space. CornerColours has the
    // same order as CellCorners, so one index serves both.
    for (const int corner : CornerOrder)
        appendVertex(data, 2.0f * CellCorners[corner].x - 1.0f, 2.0f * CellCorners[corner].y - 1.0f, corners[corner]);
    return data;
}

} // namespace sg
