#pragma once

// What the kinds that follow the relief share. Its heights count from the bottom of the stock.

#include "toolpaths/kinds/Calculation.h"

class vlTool;
namespace cam {
class DropCutterTarget;
}
namespace kr {
class drop_cutter;
}

/// The relief of the inputs, which must have one, as a surface for the cutter to rest on.
std::shared_ptr<cam::DropCutterTarget> reliefSurface(const ToolpathInputs& inputs);
/// The shape of the tool in millimetres, grown by the stock that it is to leave.
kr::drop_cutter cutterShape(const vlTool& tool, double stockToLeave = 0.0);

/// Simplifies paths that may have millions of points, and stops promptly when cancelled.
void simplifyLongPaths(std::vector<CPolyline>& paths, double tolerance, kr::progress& progress);
/// What the design view draws for such paths.
QList<QPolygonF> previewOfLongPaths(std::vector<CPolyline> paths, double tolerance, kr::progress& progress);
