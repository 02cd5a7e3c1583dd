/*
 * Builds, multiplies and inverts transforms of the plane, converts them to and from Qt, and maps
 * boxes through them. Element (row, column) is at `m[3 * row + column]`, and all the index
 * arithmetic rests on that order.
 */
#include "relief/mat3.h"

#include "geometry/Angles.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

mat3 mat3::rotate(double degrees)
{
    const double c = std::cos(kr::DegreesToRadians(degrees));
    const double s = std::sin(kr::DegreesToRadians(degrees));
    // At 90 degrees c is 0 and s is 1, so (1, 0) goes to (0, 1).
    return {{c, -s, 0, s, c, 0, 0, 0, 1}};
}

// Qt multiplies row vectors, so its matrix is the transpose of ours.
mat3 mat3::fromQTransform(const QTransform& t)
{
    return {{t.m11(), t.m21(), t.m31(), t.m12(), t.m22(), t.m32(), t.m13(), t.m23(), t.m33()}};
}

QTransform mat3::toQTransform() const
{
    // The shift in `m[2]` and `m[5]` lands in Qt's bottom row, as m31 and m32.
    return {m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]};
}

mat3 mat3::operator*(const mat3& other) const
{
    mat3 product;
    // `row` is the index of a row's first element, hence the steps of three.
    for (int row = 0; row < 9; row += 3) {
        for (int column = 0; column < 3; ++column) {
            product.m[row + column] =
                m[row] * other.m[column] + m[row + 1] * other.m[3 + column] + m[row + 2] * other.m[6 + column];
        }
    }
    return product;
}

std::optional<mat3> mat3::inverse() const
{
    // Gauss-Jordan elimination on the matrix with the identity to its right.
    using Row = std::array<double, 6>;
    std::array<Row, 3> rows{{{m[0], m[1], m[2], 1, 0, 0}, {m[3], m[4], m[5], 0, 1, 0}, {m[6], m[7], m[8], 0, 0, 1}}};
    for (int column = 0; column < 3; ++column) {
        // Bringing up the largest remaining value limits rounding errors, and it lets a matrix
        // with a zero on its diagonal still be inverted.
        const auto largest = std::ranges::max_element(rows.begin() + column, rows.end(), {},
                                                      [=](const Row& row) { return std::abs(row[column]); });
        std::iter_swap(rows.begin() + column, largest);
        Row& pivotRow = rows[column];
        const double pivot = pivotRow[column];
        // As the largest was chosen, a zero here means that the column has nothing left to divide
        // by: the matrix is singular.
        if (pivot == 0.0 || !std::isfinite(pivot))
            return std::nullopt;
        for (double& value : pivotRow)
            value /= pivot;
        for (Row& row : rows) {
            if (&row == &pivotRow)
                continue;
            // Copied first, because the loop sets `row[column]` to zero while later elements still
            // need the factor.
            const double factor = row[column];
            for (std::size_t i = 0; i < row.size(); ++i)
                row[i] -= factor * pivotRow[i];
        }
    }

    mat3 result;
    for (int i = 0; i < 9; ++i)
        result.m[i] = rows[i / 3][3 + i % 3];
    return result;
}

Bounds2d mat3::map(const Bounds2d& box) const
{
    Bounds2d mapped;
    if (!box.IsValid())
        return mapped;
    // Two opposite corners would not do: turned by 45 degrees, (0, 0) and (1, 1) go to (0, 0) and
    // (0, 1.41), a box without width.
    for (const double x : {box.min.x, box.max.x}) {
        for (const double y : {box.min.y, box.max.y})
            mapped.Include(map(x, y));
    }
    return mapped;
}
