#pragma once

// The fixed numbers of arc fitting and of the 3-D strategies. Factors and ratios multiply the operation's tolerance
// unless they say otherwise.

namespace kr::tuning {

// clang-format off

/// Fewest consecutive path points that one arc may replace.
constexpr int ArcMinPoints() { return 12; }
/// Smallest and largest radius of a fitted arc.
constexpr double ArcMinRadiusFactor() { return 0.5; }
constexpr double ArcMaxRadiusFactor() { return 100.0; }
/// Shortest stretch of path that an arc may replace.
constexpr double ArcMinLengthFactor() { return 1.0; }
constexpr double ArcMinSweepDegrees() { return 15.0; }

/// Tolerance with which a path is simplified before fitting or output.
constexpr double SimplifyFactor() { return 0.2; }

/// Pencil paths shorter than this times the cutter's largest radius are dropped.
constexpr double PencilMinLengthFactor() { return 1.0; }
/// The bend at which the cutter-location net sees a pencil line.
constexpr double PencilAngleDegrees() { return 15.0; }

/// Roughing raises a single point that dips deeper than this.
constexpr double RoughStepRatio() { return 250.0; }
/// Sideways distance by which roughing offsets the points of a level path.
constexpr double RoughOffsetFactor() { return 2.0; }

/// Rise over run above which a dropped path is refined.
constexpr double RefineSlopeLimit() { return 11.0; }
/// The stepover or the tolerance over this is the refinement step.
constexpr double RefineStepDivisor() { return 5.0; }
/// Below this bend, refinement takes two directions to be in line.
constexpr double DropTargetAngleDegrees() { return 2.0; }

/// Scales a length setting of pencil and waterline finishing.
constexpr double FinishLengthFactor() { return 2.0; }
/// Millimetres by which the top level of parallel finishing lies below the model's top.
constexpr double TopEpsilon() { return 0.000001; }

// clang-format on

} // namespace kr::tuning
