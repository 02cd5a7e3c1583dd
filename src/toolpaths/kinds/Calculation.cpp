/*
 * Runs a calculation inside a frame that turns thrown checks into failed results, and supplies the
 * checks and conversions that calculations build on. The helpers throw through require, and
 * runCalculation catches, so code between them need not test for errors. Outlines are filtered,
 * merged and clipped to the tile before use. Depths are evaluated to positive distances, and
 * passLevels turns them into negative heights.
 */
#include "toolpaths/kinds/Calculation.h"

#include "cad2d/Parameter.h"
#include "cam2d/PassCount.h"
#include "cam2d/Stepover.h"
#include "foundation/Exception.h"
#include "geometry/Booleans.h"
#include "geometry/Regions.h"

#include <algorithm>
#include <cmath>

namespace {

/// A toolpath stored without its speeds reads them as 0, at which a machine stops with the cutter turning.
void requireUsableRates(const ToolpathMoveList& moves)
{
    const auto standsStill = [](const ToolpathMove& move) {
        const auto* rate = std::get_if<MoveSetFeedrate>(&move);
        // Written as a negation so that a rate that is not a number is refused too.
        return rate && !(rate->feedrate > 0.0f);
    };
    require(std::ranges::none_of(moves, standsStill), "Feed Rate and Plunge Rate must be greater than 0");
}

} // namespace

std::shared_ptr<ToolpathResult> runCalculation(kr::progress& progress,
                                               const std::function<void(ToolpathResult&)>& calculate)
{
    auto result = std::make_shared<ToolpathResult>();
    try {
        calculate(*result);
        // Cancelling is checked before the moves are inspected, since they may be incomplete and
        // the user should read that the run was cancelled.
        requireNotCancelled(progress);
        requireUsableRates(result->moves);
    } catch (const kr::Exception& failure) {
        // The whole result is replaced, which discards any moves and contours gathered before the
        // failure. Other exception types are not caught here.
        result = ToolpathResult::failure(failure.message);
    }
    progress.Done();
    return result;
}

void require(bool condition, const std::string& message)
{
    if (!condition)
        throw kr::Exception(message);
}

void requireNotCancelled(const kr::progress& progress)
{
    if (progress.Killed())
        throw kr::Exception("Calculation cancelled");
}

void requireUsableStepover(double stepover, const std::string& setting)
{
    require(stepover > 0.0, setting + " must be greater than 0");
    require(cam::IsUsableStepover(stepover), setting + " is too small");
}

bool isClosedOutline(const CPolyline2d& outline)
{
    // The size test comes first because an empty outline has no ends to compare. A single point is
    // thus neither closed nor open.
    return outline.Size() >= 2 && outline.First() == outline.Last();
}

bool isOpenOutline(const CPolyline2d& outline)
{
    return outline.Size() >= 2 && !isClosedOutline(outline);
}

std::vector<CPolyline2d> requireClosedOutlines(const ToolpathInputs& inputs)
{
    std::vector<CPolyline2d> closed;
    std::ranges::copy_if(inputs.outlines, std::back_inserter(closed), isClosedOutline);
    require(!closed.empty(), NoClosedVectors);
    return closed;
}

std::vector<CPolyline2d> closedOutlinesInTile(const ToolpathInputs& inputs)
{
    std::vector<CPolyline2d> outlines = requireClosedOutlines(inputs);
    if (!inputs.tileBounds.IsValid())
        return outlines;

    // Which outlines overlap and which are nested cannot be told from their parts in one tile.
    std::vector<CPolyline> merged(outlines.begin(), outlines.end());
    // Merging has its own progress, so killing that of the calculation does not interrupt it.
    MergeOverlapping(merged, kr::progress::Create());
    return areaInTile(std::vector<CPolyline2d>(merged.begin(), merged.end()), inputs.tileBounds);
}

std::vector<CPolyline2d> areaInTile(std::vector<CPolyline2d> area, const Bounds2d& tile)
{
    if (!tile.IsValid())
        return area;
    // Clipping works in place on the parameter, which is a copy of its own.
    tile.ClipRegions(area);
    // An island may now coincide with the outline around it, and the engines would take the two for one.
    return simpleOutlines(area);
}

std::vector<CPolyline2d> simpleOutlines(const std::vector<CPolyline2d>& area)
{
    // Clipper calculates in whole numbers, so the outlines come back with their points rounded to
    // its grid.
    ClipperLib::Paths paths = kr::ToClipperPaths(area, kr::Rounding::Nearest);
    kr::SimplifyPaths(paths);
    return kr::FromClipperPaths(paths);
}

double workingTolerance(double tolerance)
{
    constexpr double finest = 0.005;
    // A tolerance of 0.001 becomes 0.005, while 0.01 stays as it is.
    return std::max(tolerance, finest);
}

std::optional<double> evaluateLength(Parameter length, const ExpressionContextConstPtr& context)
{
    // evaluate() stores its outcome in the parameter, which is why it is passed by value. An empty
    // context stands in for a null one, so plain numbers still work.
    if (!length.evaluate(context ? context : std::make_shared<const ExpressionContext>()))
        return std::nullopt;
    return length.value;
}

std::optional<double> stockThickness(const ExpressionContextConstPtr& context)
{
    return evaluateLength(Parameter("T"), context);
}

double requireDepth(const Parameter& depth, const ToolpathInputs& inputs, const std::string& message)
{
    const std::optional<double> value = evaluateLength(depth, inputs.expressionContext);
    require(value.has_value(), message);
    // Entries of "-10" and "10" both give 10.
    return std::abs(*value);
}

DepthRange requireDepths(const Parameter& start, const Parameter& end, const ToolpathInputs& inputs)
{
    // The end depth is evaluated first, so when both texts are bad the message is the one about
    // Max Depth.
    const double endDepth = requireDepth(end, inputs, BadMaxDepth);
    return {requireDepth(start, inputs, BadStartDepth), endDepth};
}

void requireUsableStepdown(const DepthRange& depths, double step, const std::string& setting)
{
    require(step > 0.0, setting + " must be greater than 0");
    // PassCount gives no value for a step it cannot work with; passLevels relies on this check
    // when it dereferences the count.
    require(cam::PassCount(depths.end - depths.start, step).has_value(), setting + " is too small");
}

std::vector<double> passLevels(const DepthRange& depths, double step, const std::string& setting)
{
    requireUsableStepdown(depths, step, setting);
    const int passes = *cam::PassCount(depths.end - depths.start, step);
    std::vector<double> levels;
    // From 2 to 10 with a step of 3 and three passes, the heights are -5, -8 and -10: the last
    // would be -11, but max holds it at the end depth. Multiplying by the pass number keeps
    // rounding errors from adding up.
    for (int pass = 1; pass <= passes; ++pass)
        levels.push_back(std::max(-depths.end, -depths.start - pass * step));
    return levels;
}
