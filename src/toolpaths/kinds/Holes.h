#pragma once

// What drilling and keyholes share: where the tool goes down, and how that place is drawn.

#include "toolpaths/kinds/Calculation.h"

struct ToolpathToolSettings;

/// The depths of a hole. There must be vectors, and the start may not lie below the end.
DepthRange requireHoleDepths(const ToolpathToolSettings& settings, const ToolpathInputs& inputs);

/// The centres of the outlines' boxes, in an order that keeps the travel short. A hole is left out unless it lies in
/// the current tile together with the end of its `slot`.
std::vector<Point2d> holePositions(const ToolpathInputs& inputs, const Point2d& slot = {});

/// A circle with a cross.
std::vector<CPolyline2d> holeMarker(const Point2d& centre, double diameter);
