#pragma once

#include <memory>
#include <vector>

#include "geometry/CPolyline.h"
#include "geometry/CPolyline2d.h"

namespace kr {
class progress;
}

namespace cam {

/// Clears closed areas with straight rows, and joins the rows into zigzags along the areas' outlines.
/// Both calculations throw kr::Exception for a stepover that fails `IsUsableStepover`; neither can be cancelled.
class ParallelPocket2 {
public:
    /// What becomes of an outline that has no more than two points once simplified.
    enum class Degenerate { Keep, Skip };
    /// With `Covered`, further rows keep both ends of the area within half a stepover of a row.
    enum class Edges { AsRowsFall, Covered };

    void AddBoundaryContour(CPolyline outline, Degenerate degenerate = Degenerate::Keep);
    void AddIslandContour(CPolyline outline, Degenerate degenerate = Degenerate::Keep);
    void AddContour(CPolyline outline, bool island, Degenerate degenerate = Degenerate::Keep);

    /// Rows centred in the area and turned clockwise from the X axis by `angle` degrees, then optionally a pass round
    /// every outline. Returns the number of paths.
    int Calculate(double stepover, double angle, bool addOutlinePasses, bool reverseOutlinePasses,
                  const std::shared_ptr<kr::progress>& progress);

    /// Rows along X or columns along Y, starting 1 mm before the area. `positions`, measured from there, replace the
    /// stepover when given. `progress` may be empty. Returns the number of paths.
    int CalculateRaster(double stepover, bool alongX, const std::vector<double>* positions, bool addOutlinePasses,
                        const std::shared_ptr<kr::progress>& progress);

    const CPolyline& GetPath(int index) const { return results.at(index); }
    void GetPath(int index, CPolyline2d& path) const { path = CPolyline2d(GetPath(index)); }

    Edges edges = Edges::AsRowsFall; ///< for `Calculate`
    std::vector<CPolyline> contours; ///< boundaries counter-clockwise, islands clockwise
    std::vector<CPolyline> results;

private:
    bool hasBoundary() const;
    void appendOutlinePasses(bool reversed);
};

} // namespace cam
