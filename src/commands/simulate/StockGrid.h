#pragma once

#include "scenegraph/Geometry.h"

/// The outline of the stock and the document's grid, as lines for the relief to stand on.
class StockGrid {
public:
    /// The box of the lines; invalid for stock without a size.
    static kr::Bounds bounds(double width, double height);

    /// They are built again only for other values. None unless all three are finite and positive.
    const std::vector<sg::GeometryPtr>& lines(double width, double height, double spacing);

private:
    void build();
    void add(std::initializer_list<Point2d> corners);

    double m_width = 0.0;
    double m_height = 0.0;
    double m_spacing = 0.0;
    std::vector<sg::GeometryPtr> m_lines;
};
