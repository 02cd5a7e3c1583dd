#pragma once

#include <memory>
#include <vector>

#include "foundation/progress.h"
#include "geometry/CPolyline2d.h"

namespace cam {

/// The paths of an engraving: the vectors themselves, further outlines on both sides of them, and a hatch over the
/// closed ones.
class Engrave2D {
public:
    /// Any other stored value gives no hatch.
    enum class FillType { Single = 0, Crossed = 1, Mirrored = 2 };

    struct Settings {
        double outlineStepover = 0.0;
        int numOutlinePaths = 0; ///< on each side of a vector
        double angle = 0.0;      ///< of the hatch, in degrees counter-clockwise
        double fillStepover = 0.0;
        FillType fillType = FillType::Single;
        bool outlineEnable = true;
        bool fillEnable = false;
        bool bothWays = false; ///< orders the paths at the end, and may reverse them
    };

    Engrave2D(const Settings& settings, std::vector<CPolyline2d> openVectors, std::vector<CPolyline2d> closedVectors);

    /// False only when a hatch is asked for whose spacing fails `IsUsableStepover`. After a cancellation the results
    /// are incomplete: ask the progress.
    bool Calculate();

    Settings settings;
    std::shared_ptr<kr::progress> progress = kr::progress::Create();
    std::vector<CPolyline2d> openVectors;
    std::vector<CPolyline2d> closedVectors;
    std::vector<CPolyline2d> results;
    bool done = false;

private:
    /// Appends the paths at a distance on both sides of a vector.
    using Offsetter = void (*)(const CPolyline2d& vector, double distance, std::vector<CPolyline2d>& out);

    void outline(const std::vector<CPolyline2d>& vectors, Offsetter offset, kr::progress& stage);
    std::vector<double> hatchAngles() const;
    void fill(const std::vector<double>& angles, kr::progress& stage);
};

/// Appends lines at `angle` degrees, all running the same way, over what lies inside an odd number of the closed
/// regions. False, with nothing appended, when cancelled or when the spacing fails `IsUsableStepover`.
bool HatchRegions(const std::vector<CPolyline2d>& regions, std::vector<CPolyline2d>& out, double angle, double spacing,
                  const std::shared_ptr<kr::progress>& progress);

} // namespace cam
