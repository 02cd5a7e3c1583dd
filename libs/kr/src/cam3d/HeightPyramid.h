#pragma once

#include <vector>

#include "geometry/Point2d.h"
#include "machining/relief.h"

namespace kr {
class drop_cutter;
}

namespace art {

/// The highest samples of ever larger blocks of a relief. With them a drop passes over every block that is too low or
/// too far from the axis to matter, and still finds what testing each sample would.
class HeightPyramid {
public:
    /// Refers to the relief, which must outlive the pyramid.
    HeightPyramid(const relief& samples, double cellSize);

    /// The height of the tip when the cutter, without its offset, rests on the samples; `floor` when that is higher.
    /// `axis` is measured from sample (0, 0).
    double restingHeight(const kr::drop_cutter& cutter, const Point2d& axis, double floor) const;

private:
    template <typename Shape>
    class Search;

    const relief& level(int index) const { return index == 0 ? samples : maxima[index - 1]; }

    const relief& samples;
    double cellSize;
    double magnitude = 0.0;     ///< of the sample farthest from zero
    std::vector<relief> maxima; ///< from the smallest blocks up
};

} // namespace art
