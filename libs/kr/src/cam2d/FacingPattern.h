#pragma once

#include <memory>
#include <vector>

#include "cam2d/ParallelPocket2.h"
#include "foundation/progress.h"
#include "geometry/CPolyline.h"
#include "geometry/Region2d.h"

namespace cam {

/// The rows that level the stock inside closed outlines. The cutter's centre runs up to the outlines, so the cutter
/// overhangs them, and their islands, by its radius.
class FacingPattern {
public:
    explicit FacingPattern(const std::vector<CPolyline2d>& outlines);

    /// False when cancelled, or when the stepover fails `IsUsableStepover`.
    bool Calculate();

    double stepover = 6.0;
    double angle = 0.0; ///< degrees
    double tolerance = 0.025;
    std::shared_ptr<kr::progress> progress = kr::progress::Create();
    std::vector<CPolyline> contours;
    std::vector<CPolyline> results;
    bool done = false;
};

/// Appends the zigzags over one region. Throws kr::Exception for a stepover that fails `IsUsableStepover`.
void RasterRegion(const Region2d& region, double stepover, double angle, std::vector<CPolyline>& out,
                  const std::shared_ptr<kr::progress>& progress,
                  ParallelPocket2::Edges edges = ParallelPocket2::Edges::AsRowsFall);

} // namespace cam
