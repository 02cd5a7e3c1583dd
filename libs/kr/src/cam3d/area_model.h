#pragma once

#include <vector>

#include "geometry/CPolyline.h"

/// An area known by the intervals ("runs") that it covers on the rows and the columns of a square grid.
class iarea_model {
public:
    virtual ~iarea_model() = default;

    /// Starts again with empty rows, and leaves the columns as they are.
    virtual bool SetupRows(double xMin, double xMax, int rowCount, double cell, double originY) = 0;
    /// Starts again with empty rows and columns.
    virtual bool Setup(double originX, double originY, int columnCount, int rowCount, double cell) = 0;
    /// Runs may come in any order and overlap; what lies outside the grid is cut off.
    virtual void AddRowRun(int row, double start, double end) = 0;
    virtual void AddColumnRun(int column, double start, double end) = 0;
    /// Exchanges the area and the rest of the grid.
    virtual void Invert() = 0;
    /// Appends the area's closed outlines at z = 0: those of holes run counter-clockwise, the outer ones clockwise.
    virtual bool Trace(std::vector<CPolyline>& counterClockwise, std::vector<CPolyline>& others) = 0;
};

/// The rows decide how outlines connect; the columns add points between the rows.
class area_model : public iarea_model {
public:
    struct Run {
        double start = 0.0;
        double end = 0.0;
        bool startVisited = false;
        bool endVisited = false;
    };
    using Line = std::vector<Run>;

    /// All rows, or all columns.
    struct Lines {
        double origin = 0.0; ///< the coordinate of the first line
        double low = 0.0;    ///< the limits of the runs
        double high = 0.0;
        std::vector<Line> lines;
    };

    bool SetupRows(double xMin, double xMax, int rowCount, double cell, double originY) override;
    bool Setup(double originX, double originY, int columnCount, int rowCount, double cell) override;
    void AddRowRun(int row, double start, double end) override;
    void AddColumnRun(int column, double start, double end) override;
    void Invert() override;
    bool Trace(std::vector<CPolyline>& counterClockwise, std::vector<CPolyline>& others) override;

    const Line& Row(int row) const { return rows.lines[row]; }
    const Line& Column(int column) const { return columns.lines[column]; }

private:
    void Normalise();

    double cell = 0.0;
    Lines rows;
    Lines columns;
};
