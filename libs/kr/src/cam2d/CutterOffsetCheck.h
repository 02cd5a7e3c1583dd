#pragma once

#include "geometry/CPolyline.h"
#include "geometry/CPolyline2d.h"

#include <vector>

/// Offsets open contours to one side, and keeps the pieces that stay the full distance away from
/// the contour, so that a cutter following them never cuts into it.
class CutterOffsetCheck {
public:
    explicit CutterOffsetCheck(double tolerance);

    void AddVector(const CPolyline2d& openContour);
    /// Mitre points instead of arcs at outside corners.
    void SetSharpCorners(bool sharp);

    /// A positive distance gives pieces on the left of each contour that run against it, a negative
    /// one pieces on the right that run with it. Always succeeds.
    bool Calculate(double distance);

    std::vector<CPolyline>& GetPaths() { return paths; }
    const std::vector<CPolyline>& GetPaths() const { return paths; }

private:
    struct Sweep;
    Sweep SweepContour(const CPolyline2d& contour) const;

    double offset = 1.0;
    double tolerance;
    bool sharpCorners = false;
    std::vector<CPolyline2d> inputs;
    std::vector<CPolyline> paths;
};
