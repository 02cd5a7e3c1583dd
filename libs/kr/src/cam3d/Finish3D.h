#pragma once

// 3-D finishing and engraving: flat paths laid onto a surface. Lengths are in millimetres, heights from the bottom of
// the stock.

#include <memory>
#include <vector>

#include "cam3d/DropCutterTarget.h"
#include "geometry/CPolyline2d.h"

namespace cam {

/// The pattern reads the first two settings, the projection the others.
struct Finish3DParams {
    double stepover = 1.0;
    double angle = 0.0; ///< of the passes, in degrees
    double tolerance = 0.01;
    double startHeight = 0.0; ///< how deep the cutter goes where nothing holds it up
    kr::drop_cutter cutter;
};

/// Finishes the surface inside closed outlines with parallel passes.
struct Finish3D : Finish3DParams {
    Finish3D() = default;
    Finish3D(std::vector<CPolyline2d> contours, const Finish3DParams& params, std::shared_ptr<kr::progress> progress);

    /// False when cancelled. Throws kr::Exception for a stepover or an outline that cannot be used.
    bool Calculate(const std::shared_ptr<DropCutterTarget>& target);

    /// Flat zigzags over the regions that the contours enclose.
    static std::vector<CPolyline> GeneratePattern(const std::vector<CPolyline2d>& contours, double stepover,
                                                  double angle, const std::shared_ptr<kr::progress>& progress);

    std::shared_ptr<kr::progress> progress;
    std::vector<CPolyline2d> contours;
    std::vector<CPolyline> pattern;
    std::vector<CPolyline> result; ///< the pattern's passes on the surface, in the same order
};

/// Appends each path as it lies on the target, in order. False when cancelled; the paths appended by then are whole.
bool ProjectPaths(const std::shared_ptr<DropCutterTarget>& target, const std::vector<CPolyline>& paths,
                  std::vector<CPolyline>& out, const Finish3DParams& params,
                  const std::shared_ptr<kr::progress>& progress);

} // namespace cam
