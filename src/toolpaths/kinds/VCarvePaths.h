#pragma once

#include "foundation/progress.h"
#include "geometry/Bounds2d.h"
#include "geometry/CPolyline.h"
#include "geometry/CPolyline2d.h"

#include <vector>

/// What decides the paths of one part of a V-carving. Lengths are millimetres.
struct VCarveJob {
    enum class Tool { Vee, Pocket };

    Tool tool = Tool::Vee;
    double angle = 0.0; ///< Degrees between the V-bit's axis and its flank.
    double depth = 0.0; ///< Of the flat bottoms, below the start depth.
    double tolerance = 0.0;
    double veeStepover = 0.0;
    double pocketRadius = 0.0;
    double pocketStepover = 0.0;
    bool pocketEnabled = false;
    bool inlayEnabled = false;
    Bounds2d tile;
};

/// The paths of one part of a V-carving, each list in cutting order. All but `carving` lie on the flat bottoms.
struct VCarvePaths {
    using Groups = std::vector<std::vector<CPolyline2d>>;

    Groups pocket;                         ///< The only work of the pocket tool.
    std::vector<CPolyline2d> flatOutlines; ///< Where the V-bit cuts the sloping walls.
    Groups clearing;                       ///< The bottoms into which the pocket tool does not fit.
    Groups rest;                           ///< The corners that the pocket tool leaves.
    std::vector<CPolyline> carving;        ///< The centre lines; z is the depth below the start depth.
};

/// Ends the calculation when it is cancelled.
VCarvePaths planVCarve(const std::vector<CPolyline2d>& closedOutlines, const VCarveJob& job, kr::progress& progress);
