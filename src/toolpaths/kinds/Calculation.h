#pragma once

// The frame in which every kind of toolpath calculates, and the checks that the kinds share. A check that fails ends
// the calculation with its message, so that a calculation reads as its successful course.

#include "foundation/progress.h"
#include "toolpaths/ToolpathInputs.h"
#include "toolpaths/ToolpathResult.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Parameter;

inline constexpr char NoVectors[] = "No vectors selected";
inline constexpr char NoClosedVectors[] = "No closed vectors selected";
inline constexpr char BadMaxDepth[] = "Error parsing Max Depth";
inline constexpr char BadStartDepth[] = "Error parsing Start Depth";
inline constexpr char DepthsReversed[] = "Max Depth must be greater than Start Depth";

/// The result that `calculate` fills in. When a check fails, an engine refuses its input or the progress is killed,
/// it is a failure without any moves instead: half a toolpath must never reach a machine.
std::shared_ptr<ToolpathResult> runCalculation(kr::progress& progress,
                                               const std::function<void(ToolpathResult&)>& calculate);

/// Ends the calculation with `message` unless `condition` holds.
void require(bool condition, const std::string& message);
/// Engines leave incomplete results when cancelled: call this before using them.
void requireNotCancelled(const kr::progress& progress);
/// `setting` is the name by which the user knows the stepover.
void requireUsableStepover(double stepover, const std::string& setting = "Stepover");

// Vectors

bool isClosedOutline(const CPolyline2d& outline);
bool isOpenOutline(const CPolyline2d& outline);
/// The closed ones among the outlines; there must be one.
std::vector<CPolyline2d> requireClosedOutlines(const ToolpathInputs& inputs);
/// The same, trimmed as areas to the current tile, which may leave none.
std::vector<CPolyline2d> closedOutlinesInTile(const ToolpathInputs& inputs);
/// The part of an area, whose outlines nest by the even-odd rule, that lies in the tile.
std::vector<CPolyline2d> areaInTile(std::vector<CPolyline2d> area, const Bounds2d& tile);
/// The same area with outlines that do not touch themselves. An engine fills all loops of an outline, as it should
/// for a drawn one, so an area that was calculated must pass through this to keep the islands that touch its edge.
std::vector<CPolyline2d> simpleOutlines(const std::vector<CPolyline2d>& area);
/// The toolpath's tolerance, but no finer than the 2-D engines can work.
double workingTolerance(double tolerance);

// Depths

/// In millimetres. Without a context the expression can use no variables.
std::optional<double> evaluateLength(Parameter length, const ExpressionContextConstPtr& context);
/// The value of the expression "T".
std::optional<double> stockThickness(const ExpressionContextConstPtr& context);
/// The distance below the top of the stock, whichever sign it was entered with.
double requireDepth(const Parameter& depth, const ToolpathInputs& inputs, const std::string& message);

/// Both are distances below the top of the stock.
struct DepthRange {
    double start = 0.0;
    double end = 0.0;

    bool isOrdered() const { return start <= end; }
    /// Equal depths count, although they cut nothing.
    bool reachesIntoStock() const { return end > 0.0 && isOrdered(); }
};

/// Evaluates both; it does not compare them.
DepthRange requireDepths(const Parameter& start, const Parameter& end, const ToolpathInputs& inputs);
/// Refuses a step with which the cut would never end. `setting` is the name by which the user knows it.
void requireUsableStepdown(const DepthRange& depths, double step, const std::string& setting = "Depth per Pass");
/// The heights of the passes from the top down: `step` apart, but the last one at the end depth.
std::vector<double> passLevels(const DepthRange& depths, double step, const std::string& setting = "Depth per Pass");
