/*
 * Makes build options usable and carries user points onto the integer lattice by their scale.
 * Options need validating before points are scaled with them, because scaling does no check of its
 * own.
 */
#include "region_builder/BuildOptions.h"

#include <cmath>

namespace select_areas {

BuildOptions validateBuildOptions(const BuildOptions& options, Messages& messages)
{
    const BuildOptions defaults;
    BuildOptions valid = options;
    // NaN compares false with zero, so only the finiteness test catches it.
    if (!std::isfinite(valid.scale) || valid.scale <= 0.0) {
        valid.scale = defaults.scale;
        messages.emplace_back("BuildOptions::scale must be positive; using default scale.");
    }
    if (valid.tolerance < 0) {
        valid.tolerance = defaults.tolerance;
        messages.emplace_back("BuildOptions::tolerance must be non-negative; using default tolerance.");
    }
    if (valid.curveSegments < 1) {
        valid.curveSegments = defaults.curveSegments;
        messages.emplace_back("BuildOptions::curveSegments must be at least 1; using default curve segment count.");
    }
    if (valid.openPathExtension < 0) {
        valid.openPathExtension = defaults.openPathExtension;
        messages.emplace_back("BuildOptions::openPathExtension must be non-negative; using zero extension.");
    }
    // areaThreshold passes unchecked, since a negative value asks for the limit derived from the
    // tolerance.
    return valid;
}

ScaledPoint scalePoint(const Point2d& point, const BuildOptions& options)
{
    return roundToLattice(point * options.scale);
}

} // namespace select_areas
