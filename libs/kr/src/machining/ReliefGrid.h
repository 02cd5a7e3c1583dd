#pragma once

class CPolyline2d;

namespace art {

/// Relates the square cells of a composite relief to millimetres.
struct ReliefGrid {
    ReliefGrid() = default;
    ReliefGrid(double sampleSize, double reserved, int countX, int countY)
        : sampleSize(sampleSize), reserved(reserved), countX(countX), countY(countY)
    {
    }

    /// Finds the cell nearest to a point, clamped to the grid; false when the point lies outside.
    bool toCell(double x, double y, int& column, int& row) const;
    /// Replaces every point by its nearest cell. Points outside the grid stay outside, since
    /// clamping them would bend the edges that lead there.
    bool toCells(CPolyline2d& polyline) const;
    /// Whether the values describe a grid that can be built and stored.
    bool isValid() const;

    bool operator==(const ReliefGrid&) const = default;

    double sampleSize = 1.0; ///< millimetres per cell
    double reserved = 1.0;   ///< stored with the model, otherwise unused
    double originX = 0.0;
    double originY = 0.0;
    int countX = 1;
    int countY = 1;
};

} // namespace art
