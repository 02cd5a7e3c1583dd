#pragma once

// The depth passes along one path of a contour operation.

#include "geometry/CPolyline.h"

class COutput;
class ToolpathMoveWriter;

namespace kr {
class progress;
}

/// How a path is cut down. Depths are z values.
struct ContourPassParams {
    double startDepth = 0.0;
    double endDepth = 0.0;
    double stepdown = 0.0;
    double tabHeight = 0.0;
    double rampAngle = 0.0;
    bool enableRamping = false;
    double feedrate = 0.0;
    double rampFeed = 0.0;
    double plungerate = 0.0;
};

/// Both cut a path whose points have a z above 0 where they lie on a tab, and end at the clearance height.
void WritePathMoves(const CPolyline& markedPath, const ContourPassParams& params, ToolpathMoveWriter& writer);
void OutputPathMoves(const CPolyline& markedPath, const ContourPassParams& params, COutput& output,
                     kr::progress& progress);
