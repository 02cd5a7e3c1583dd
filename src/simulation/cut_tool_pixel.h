#pragma once

struct Point;

/// A cutter swept along one straight move, as the simulated stock sees it.
class cut_tool_pixel {
public:
    virtual ~cut_tool_pixel() = default;

    /// If the sweep reaches below `p` at its x and y, lowers p.z to the cutter's surface and returns true.
    virtual bool cut_height(Point& p) const = 0;
    /// The box of all that the sweep can touch.
    virtual void xy_bounds(double& xmin, double& ymin, double& xmax, double& ymax) const = 0;
    /// The lowest point of the sweep.
    virtual double bottom_z() const = 0;
    /// Given the x range of the box, may narrow it to what the sweep can touch at `y`.
    virtual void narrow_to_row(double /*y*/, double& /*xmin*/, double& /*xmax*/) const {}
};
