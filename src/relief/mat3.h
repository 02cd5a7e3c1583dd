#pragma once

#include "geometry/Bounds2d.h"

#include <array>
#include <optional>

class QTransform;

/// A projective 2-D transform: 3 x 3 doubles, row by row, applied to column vectors (x, y, 1).
/// The product A * B applies B first.
struct mat3 {
    std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};

    static mat3 translate(double dx, double dy) { return {{1, 0, dx, 0, 1, dy, 0, 0, 1}}; }
    static mat3 scale(double factor) { return {{factor, 0, 0, 0, factor, 0, 0, 0, 1}}; }
    /// Counter-clockwise about the origin.
    static mat3 rotate(double degrees);
    static mat3 fromQTransform(const QTransform& transform);
    QTransform toQTransform() const;

    mat3 operator*(const mat3& other) const;
    /// Nothing for a singular matrix.
    std::optional<mat3> inverse() const;

    Point2d map(double x, double y) const
    {
        const double w = m[6] * x + m[7] * y + m[8];
        return {(m[0] * x + m[1] * y + m[2]) / w, (m[3] * x + m[4] * y + m[5]) / w};
    }

    /// Moves a point in plan and keeps its height.
    Point map(const Point& point) const { return {map(point.x, point.y), point.z}; }
    /// The box around the four mapped corners; an empty box stays empty.
    Bounds2d map(const Bounds2d& box) const;

    bool operator==(const mat3&) const = default;
};
