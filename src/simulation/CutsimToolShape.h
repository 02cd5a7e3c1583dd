#pragma once

#include "relief/tri.h"

class CTool;

/// A cutter as the simulation knows it: a tip, and perhaps a conical flank above it. Lengths are in millimetres.
struct CutsimToolShape {
    enum class Type { Flat = 0, Ball = 2, CornerRadius = 3 };

    static CutsimToolShape fromTool(const CTool& tool);

    /// Adds a flank that leaves the tip at a tangent and widens to the radius `top`.
    void setTaper(double halfAngleDegrees, double top);
    bool isTapered() const { return taperAngle != 0.0; }

    bool operator==(const CutsimToolShape&) const = default;

    Type type = Type::Flat;
    double radius = 1.0;
    double radius2 = 0.0; ///< of the corner
    double fluteLength = 0.0;
    double taperAngle = 0.0; ///< from the axis, in degrees
    double taperBottomRadius = 0.0;
    double taperTopRadius = 0.0;
    double taperHeight = 0.0;
    double taperStart = 0.0; ///< above the tip
};

/// The cutter for display, upright with its tip at the origin, its triangles counter-clockwise from outside.
tri_vec_ptr makeCutterMesh(const CutsimToolShape& shape, int segments);
