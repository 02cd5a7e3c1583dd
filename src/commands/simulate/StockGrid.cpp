/*
 * Builds the stock's outline and grid as line geometry just above z = 0, and keeps it until the
 * width, height or spacing changes.
 */
#include "commands/simulate/StockGrid.h"

#include <algorithm>
#include <cmath>

namespace {

/// Clear of the relief's own floor.
constexpr double GridHeight = 0.01;
constexpr double MostLines = 1000.0;

// Also turns away NaN and infinity, which would upset the step and the loops in build().
bool isLength(double value)
{
    return std::isfinite(value) && value > 0.0;
}

} // namespace

kr::Bounds StockGrid::bounds(double width, double height)
{
    return isLength(width) && isLength(height) ? kr::Bounds({0.0, 0.0, 0.0}, {width, height, GridHeight})
                                               : kr::Bounds();
}

const std::vector<sg::GeometryPtr>& StockGrid::lines(double width, double height, double spacing)
{
    if (width != m_width || height != m_height || spacing != m_spacing) {
        m_width = width;
        m_height = height;
        m_spacing = spacing;
        build();
    }
    return m_lines;
}

void StockGrid::build()
{
    m_lines.clear();
    if (!isLength(m_width) || !isLength(m_height) || !isLength(m_spacing))
        return;
    add({{0.0, 0.0}, {m_width, 0.0}, {m_width, m_height}, {0.0, m_height}, {0.0, 0.0}});
    // The step is a whole multiple of the spacing, which limits the lines each way to about
    // MostLines. For 600 by 400 at 0.1, 6000 spacings / 1000 gives 6, so the lines stand 0.6
    // apart.
    const double step = std::max(std::ceil(std::max(m_width, m_height) / m_spacing / MostLines), 1.0) * m_spacing;
    // Stops short of the far edge, where the outline already runs.
    for (int k = 1; k * step < m_width; ++k)
        add({{k * step, 0.0}, {k * step, m_height}});
    for (int k = 1; k * step < m_height; ++k)
        add({{0.0, k * step}, {m_width, k * step}});
}

void StockGrid::add(std::initializer_list<Point2d> corners)
{
    std::vector<Pointf> points;
    for (const Point2d& corner : corners)
        points.emplace_back(Point(corner, GridHeight));
    m_lines.push_back(sg::makeGeometry(std::move(points)));
}
