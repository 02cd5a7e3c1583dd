#pragma once

#include "geometry/CPolyline.h"
#include "geometry/CPolyline2d.h"

#include <memory>
#include <vector>

namespace kr {
class progress;
}

/// Offsets the regions that closed vectors enclose. Shrinking by a cutter's radius and growing the
/// result again gives the area which that cutter can reach. Coordinates lie within +-10000 mm.
class CutterCheck {
public:
    explicit CutterCheck(double tolerance);

    void AddVector(const CPolyline2d& closedContour);
    void ClearVectors();
    /// Mitred instead of rounded corners.
    void SetSharpCorners(bool sharp);

    /// A negative distance shrinks the regions, a positive one grows them. Always succeeds.
    bool Calculate(double distance, const std::shared_ptr<kr::progress>& progress);

    /// Closed contours at z 0. Shrunk outlines run clockwise and grown ones counter-clockwise;
    /// their holes run the other way.
    std::vector<CPolyline>& GetRegions() { return results; }
    const std::vector<CPolyline>& GetRegions() const { return results; }

private:
    double tolerance;
    bool sharpCorners = false;
    std::vector<CPolyline2d> inputs;
    std::vector<CPolyline> results;
};

/// Appends the offsets of one closed contour to `out`, with rounded corners, outlines clockwise.
/// A positive distance shrinks the contour.
void OffsetClosedContour(double distance, double tolerance, CPolyline2d contour, std::vector<CPolyline2d>& out);
