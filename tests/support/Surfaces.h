#pragma once

// Surfaces given by a formula, as reliefs and as meshes, for the tests and benchmarks of the 3-D strategies.

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "cam3d/ArtDropCutterTarget.h"
#include "cam3d/cl_geometry.h"
#include "foundation/progress.h"

namespace surfaces {

using Height = std::function<double(double x, double y)>;

inline double waves(double x, double y)
{
    return 5.0 + 3.0 * std::sin(x / 7.0) * std::cos(y / 5.0);
}

/// A hemisphere on a floor at height 0.
inline Height dome(const Point2d& centre, double radius)
{
    return [=](double x, double y) {
        return std::sqrt(std::max(0.0, radius * radius - centre.DistanceSquared({x, y})));
    };
}

/// The samples of a square from the origin.
inline art::ReliefPtr sample(const Height& height, double side, double cell)
{
    const int count = static_cast<int>(std::lround(side / cell)) + 1;
    auto relief = std::make_shared<art::relief>(count, count, 0.0f);
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < count; ++column)
            relief->set(column, row, static_cast<float>(height(column * cell, row * cell)));
    }
    return relief;
}

inline std::shared_ptr<art::ArtDropCutterTarget> relief(const Height& height, double side, double cell)
{
    return std::make_shared<art::ArtDropCutterTarget>(sample(height, side, cell), cell, 0.0, 0.0);
}

/// Two triangles for each cell of a square from the origin.
inline std::vector<kr::cl_geometry::Triangle> triangles(const Height& height, double side, double cell)
{
    const auto at = [&](int i, int j) { return Point(i * cell, j * cell, height(i * cell, j * cell)); };
    const int count = static_cast<int>(std::lround(side / cell));
    std::vector<kr::cl_geometry::Triangle> mesh;
    for (int j = 0; j < count; ++j) {
        for (int i = 0; i < count; ++i) {
            mesh.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            mesh.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
    return mesh;
}

inline std::shared_ptr<kr::cl_geometry> mesh(const Height& height, double side, double cell)
{
    return kr::cl_geometry::FromMesh(triangles(height, side, cell), kr::progress::Create());
}

inline kr::drop_cutter ballCutter(double radius, double stockToLeave = 0.0)
{
    const double grown = radius + stockToLeave;
    return {grown, grown, grown, 20.0, grown, stockToLeave};
}

inline kr::drop_cutter flatCutter(double radius)
{
    return {radius, radius, 0.0, 20.0, radius, 0.0};
}

/// A sharp cone of 90 degrees.
inline kr::drop_cutter veeCutter(double radius)
{
    return {radius, 0.0, 0.0, radius, radius, 0.0};
}

} // namespace surfaces
