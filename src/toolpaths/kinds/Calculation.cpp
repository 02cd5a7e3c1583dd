#include "toolpaths/kinds/Calculation.h"

#include "cad2d/Parameter.h"
#include "cam2d/PassCount.h"
#include "cam2d/Stepover.h"
#include "foundation/Exception.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<ToolpathResult> runCalculation(kr::progress& progress,
                                               const std::function<void(ToolpathResult&)>& calculate)
{
    auto result = std::make_shared<ToolpathResult>();
    try {
        calculate(*result);
        requireNotCancelled(progress);
    } catch (const kr::Exception& failure) {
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
    require(!closed.empty(), kNoClosedVectors);
    return closed;
}

std::vector<CPolyline2d> closedOutlinesInTile(const ToolpathInputs& inputs)
{
    std::vector<CPolyline2d> outlines = requireClosedOutlines(inputs);
    inputs.tileBounds.ClipRegions(outlines);
    return outlines;
}

double workingTolerance(double tolerance)
{
    constexpr double finest = 0.005;
    return std::max(tolerance, finest);
}

std::optional<double> evaluateLength(Parameter length, const ExpressionContextConstPtr& context)
{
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
    return std::abs(*value);
}

DepthRange requireDepths(const Parameter& start, const Parameter& end, const ToolpathInputs& inputs)
{
    const double endDepth = requireDepth(end, inputs, kBadMaxDepth);
    return {requireDepth(start, inputs, kBadStartDepth), endDepth};
}

void requireUsableStepdown(const DepthRange& depths, double step, const std::string& setting)
{
    require(step > 0.0, setting + " must be greater than 0");
    require(cam::PassCount(depths.end - depths.start, step).has_value(), setting + " is too small");
}

std::vector<double> passLevels(const DepthRange& depths, double step, const std::string& setting)
{
    requireUsableStepdown(depths, step, setting);
    const int passes = *cam::PassCount(depths.end - depths.start, step);
    std::vector<double> levels;
    for (int pass = 1; pass <= passes; ++pass)
        levels.push_back(std::max(-depths.end, -depths.start - pass * step));
    return levels;
}
