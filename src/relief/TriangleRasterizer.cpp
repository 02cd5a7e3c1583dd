/*
 * Fills triangles row by row at whole cell coordinates, and can trace their sides as lines. A
 * triangle is handled as two pairs of sides, each made of the tallest side and one of the others,
 * and each pair bounds the rows of its shorter side. Both fills and lines end in `write`, which
 * shifts grid cells to those of the target and applies the mode.
 */
#include "relief/TriangleRasterizer.h"

#include "relief/CellRange.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {

/// The ends are held in single precision, which puts a corner meant to lie on a cell exactly there.
struct TriangleRasterizer::Edge {
    // Ordering the ends by y keeps the rise from being negative, so rises can be compared directly
    // to find the tallest side.
    Edge(const Point& a, const Point& b) : low(a), high(b)
    {
        if (low.y > high.y)
            std::swap(low, high);
    }

    double rise() const { return double(high.y) - low.y; }
    // Needs a rise other than zero. A side from (0, 0) to (4, 8) is at x = 4 * 2 / 8 = 1 on row 2.
    Point atRow(int y) const { return Point(low) + (Point(high) - Point(low)) * (y - double(low.y)) / rise(); }

    Pointf low;
    Pointf high;
};

void TriangleRasterizer::addTriangle(const Point& a, const Point& b, const Point& c, Edges edges)
{
    const std::array<Edge, 3> sides{Edge(a, b), Edge(b, c), Edge(c, a)};
    // The tallest side spans the rows of both others. When it is side 2, the remainders below pick
    // sides 0 and 1.
    const auto longest = std::ranges::max_element(sides, {}, &Edge::rise) - sides.begin();
    fillBetween(sides[longest], sides[(longest + 1) % 3]);
    fillBetween(sides[longest], sides[(longest + 2) % 3]);

    if (edges == Edges::Draw) {
        drawLine(float(a.z), a.XY(), float(b.z), b.XY());
        drawLine(float(b.z), b.XY(), float(c.z), c.XY());
        drawLine(float(c.z), c.XY(), float(a.z), a.XY());
    }
}

void TriangleRasterizer::fillBetween(const Edge& longEdge, const Edge& shortEdge)
{
    // A level side bounds no rows and would divide by zero in `atRow`. The negated test also turns
    // away a NaN rise.
    if (!(longEdge.rise() > 0.0 && shortEdge.rise() > 0.0))
        return;
    // Rounding both ends up makes the range half open: a side from y = 1.2 to 4.0 covers rows 2
    // and 3, and row 4 is left to the triangle above.
    const int endRow = clampedIndex(std::ceil(shortEdge.high.y), m_gridHeight);
    for (int y = clampedIndex(std::ceil(shortEdge.low.y), m_gridHeight); y < endRow; ++y) {
        Point left = shortEdge.atRow(y);
        Point right = longEdge.atRow(y);
        if (left.x > right.x)
            std::swap(left, right);
        // Where the two sides meet, the width is zero and the slope is infinite or NaN, so the row
        // is skipped.
        const double slope = (right.z - left.z) / (right.x - left.x);
        if (!std::isfinite(slope))
            continue;
        const int endColumn = clampedIndex(std::ceil(right.x), m_gridWidth);
        for (int x = clampedIndex(std::ceil(left.x), m_gridWidth); x < endColumn; ++x)
            write(x, y, static_cast<float>(left.z + (x - left.x) * slope));
    }
}

void TriangleRasterizer::drawLine(float za, const Point2d& a, float zb, const Point2d& b)
{
    if (!a.IsFinite() || !b.IsFinite())
        return;
    // A line without length has no direction to step in and would divide by zero below. It marks
    // one cell with the end height that the mode favours.
    if (a.IsExactlyEqual(b)) {
        writeAt(a, m_mode == Mode::KeepLower ? std::min(za, zb) : std::max(za, zb));
        return;
    }

    // Along the longer axis, a step of one cell moves the other coordinate by at most one, so the
    // line has no gaps.
    const bool alongX = std::abs(b.x - a.x) > std::abs(b.y - a.y);
    const double from = alongX ? a.x : a.y;
    const double to = alongX ? b.x : b.y;
    const double last = std::min<double>(std::max(from, to), alongX ? m_gridWidth : m_gridHeight);
    double position = std::min(from, to);
    // Keeping the fraction leaves the sampled positions as they were: -5.3 becomes -0.3, which is
    // five steps further on.
    if (position < -1.0)
        position = std::fmod(position, 1.0); // whole steps that lie off the map
    for (; position <= last; position += 1.0) {
        Point2d point = a + (b - a) / (to - from) * (position - from);
        (alongX ? point.x : point.y) = position;
        writeAt(point, za + (position - from) / (to - from) * (zb - za));
    }
}

void TriangleRasterizer::writeAt(const Point2d& position, double z)
{
    // The conversion to int cuts towards zero, so positions between -1 and 0 count as cell 0. A
    // NaN fails the comparisons.
    if (position.x > -1.0 && position.x < m_gridWidth && position.y > -1.0 && position.y < m_gridHeight)
        write(static_cast<int>(position.x), static_cast<int>(position.y), static_cast<float>(z));
}

void TriangleRasterizer::write(int x, int y, float z)
{
    // A cell inside the grid can still lie outside a target that holds part of it: with `m_left`
    // at 10, column 4 becomes -6.
    x -= m_left;
    y -= m_bottom;
    switch (m_mode) {
    case Mode::Set:
        m_target.trySet(x, y, z);
        break;
    case Mode::KeepHigher:
        m_target.maxAt(x, y, z);
        break;
    case Mode::KeepLower:
        m_target.minAt(x, y, z);
        break;
    }
}

} // namespace art
