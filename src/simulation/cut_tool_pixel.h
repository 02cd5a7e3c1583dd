#pragma once

#include "foundation/CZData.h"
#include "geometry/Point.h"

#include <span>
#include <vector>

/// A cutter swept along one straight move, as the simulated stock sees it.
class cut_tool_pixel {
public:
    /// Columns `first` to `last` of a row of cells at `y`, column c lying at x0 + c * step.
    struct Row {
        std::span<const pixel_t> cells;
        double x0;
        double step;
        double y;
        int first;
        int last;
        double tolerance; ///< Lowerings of no more than this are ignored.
    };

    /// A cell that the sweep lowers, and its new height.
    struct Lowered {
        int column;
        double z;
    };

    virtual ~cut_tool_pixel() = default;

    /// If the sweep reaches below `p` at its x and y, lowers p.z to the cutter's surface and returns true.
    virtual bool cut_height(Point& p) const = 0;
    /// The box of all that the sweep can touch.
    virtual void xy_bounds(double& xmin, double& ymin, double& xmax, double& ymax) const = 0;
    /// The lowest point of the sweep.
    virtual double bottom_z() const = 0;
    /// No higher than any point of the sweep above the row at `y`: a cell lower than that is out of reach.
    virtual double row_bottom_z(double /*y*/) const { return bottom_z(); }
    /// Given the x range of the box, may narrow it to what the sweep can touch at `y`.
    virtual void narrow_to_row(double /*y*/, double& /*xmin*/, double& /*xmax*/) const {}
    /// Appends the cells of the row that the sweep lowers, from left to right.
    virtual void cut_row(const Row& row, std::vector<Lowered>& lowered) const { cutCells(*this, row, lowered); }

protected:
    /// A sweep of a final type calls this with itself, so that its heights are worked out without a call per cell.
    template <class Sweep>
    static void cutCells(const Sweep& sweep, const Row& row, std::vector<Lowered>& lowered)
    {
        const double lowest = sweep.row_bottom_z(row.y);
        for (int column = row.first; column <= row.last; ++column) {
            const double threshold = row.cells[column].z - row.tolerance;
            if (lowest >= threshold)
                continue;
            Point surface(row.x0 + column * row.step, row.y, threshold);
            if (sweep.cut_height(surface) && surface.z < threshold)
                lowered.push_back({column, surface.z});
        }
    }
};
