#pragma once

// What the levels of a roughing leave standing, and how low a cutter may come down over a point without meeting it.

#include <limits>
#include <optional>
#include <vector>

#include "geometry/Bounds2d.h"
#include "geometry/BoxIndex.h"
#include "geometry/CPolyline.h"
#include "geometry/Point2d.h"
#include "machining/DropCutter.h"

namespace cam {

/// The material above a surface after levels of passes have been cut one after another, from the top down. A pass
/// leaves nothing within its cutter's reach higher than itself plus the rise of the cutter's underside there; what no
/// pass reached stands at the top of the stock, stock to leave and all.
class MaterialLeft {
public:
    /// `cutter` is the real shape, without stock to leave. Its underside is tested at points about `tolerance` apart.
    /// The levels are numbered from the top, and hold no passes until they are set.
    MaterialLeft(const kr::drop_cutter& cutter, double top, double tolerance, std::size_t levelCount);

    /// Different levels may be set at once on different threads.
    void SetLevel(std::size_t level, const std::vector<CPolyline>& passes);

    /// The lowest height at which the tip of the cutter, over `at`, meets none of the material that the first
    /// `levels` levels have left. Any number of threads may ask at once while no level is being set.
    double LowestClearHeight(const Point2d& at, std::size_t levels) const;

private:
    struct Cut {
        Point2d from;
        Point2d to;
        double height; ///< of the higher end: nothing that the cutter swept along it stands higher above its tip
    };
    struct Level {
        std::vector<Cut> cuts;
        kr::BoxIndex index;
        double lowest = std::numeric_limits<double>::infinity();
    };
    /// A point under the cutter, as an offset from its axis.
    struct Sample {
        Point2d offset;
        double rise;
    };

    /// How high the material at `at` can stand, under the cutter over `axis`, after as many levels as `nearby` has
    /// entries; each holds the cuts of its level that can reach under the cutter, found when first asked for.
    double heightLeftAt(const Point2d& at, const Point2d& axis,
                        std::vector<std::optional<std::vector<int>>>& nearby) const;
    double riseAt(double distance) const;

    kr::drop_cutter cutter;
    double reach;
    double top;
    std::vector<Sample> samples;
    std::vector<Level> levels;
};

} // namespace cam
