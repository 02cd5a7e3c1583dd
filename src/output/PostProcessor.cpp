/*
 * Keeps the state that the derived posts work from and guards what enters it. Rates and heights
 * pass accepts() and are converted to millimetres before they are stored, so a refused value
 * leaves the old one in place. The first refusal also sets the error text, which turns running()
 * false and so stops the run.
 */
#include "output/PostProcessor.h"

#include "foundation/Log.h"
#include "geometry/ClipperPaths.h"
#include "machining/CTool.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double SameSize = 1e-8;
constexpr char OutOfRangeText[] =
    "A move or setting of the job holds a number that is infinite or too large to be written as G-code.";

} // namespace

void PostProcessor::Begin()
{
    // Rates, units, the current tool and the error text are not reset here, so a value refused
    // before the run still fails it.
    started = true;
    position = {};
    program.clear();
    log.clear();
}

void PostProcessor::SetPlungeRate(double rate)
{
    // The input unit must be set before this call: the rate is converted now, and a later change
    // of unit does not touch it.
    if (accepts({rate}))
        plungeRate = toMillimetres(rate);
}

void PostProcessor::SetFeedRate(double rate)
{
    if (accepts({rate}))
        feedRate = toMillimetres(rate);
}

void PostProcessor::SetRetractHeight(double z)
{
    if (accepts({z}))
        retractHeight = toMillimetres(z);
}

bool PostProcessor::SetStock(const Frame3d& frame, std::shared_ptr<StockShape> stock)
{
    if (!stock || !error.empty())
        return false;
    const kr::Bounds box = stock->GetBounds(frame);
    SetStock(box.Min(), box.Max());
    return true;
}

void PostProcessor::ArcXY(const Point&, const Point&, const Point&, bool)
{
    if (running())
        kr::LogFixme(__LINE__, __FILE__, "UNIMPLEMENTED");
}

bool PostProcessor::accepts(std::initializer_list<double> values)
{
    if (std::ranges::all_of(values, [](double value) { return kr::IsInRange(value); }))
        return true;
    if (error.empty())
        error = OutOfRangeText;
    return false;
}

PostProcessor::ToolSizes PostProcessor::sizesInMillimetres(const CTool& tool)
{
    // These lengths are in the tool's own unit, which need not be the input unit of the post.
    const auto converted = [&](double length) { return kr::Dimension(tool.GetUnits(), length).ToMM(); };
    return {tool.GetDiameterMM(), converted(tool.GetCornerRadius()), converted(tool.GetFluteLength())};
}

double PostProcessor::toMillimetres(double value) const
{
    return inputUnit == kr::Dimension::Inches ? value * kr::MillimetresPerInch : value;
}

Point PostProcessor::toMillimetres(const Point& point) const
{
    return point * toMillimetres(1.0);
}

bool PostProcessor::takeTool(std::shared_ptr<CTool> tool)
{
    const auto shapeOf = [](const CTool& cutter) {
        // A tapered tool's diameter is that of its tip, which all have in common.
        const double coneWidth = cutter.GetTaperAngle() > 0.0 ? cutter.GetShaftDiameterMM() : 0.0;
        const ToolSizes sizes = sizesInMillimetres(cutter);
        return std::array{sizes.diameter, sizes.cornerRadius, cutter.GetTaperAngle(), coneWidth};
    };
    const auto isSame = [](double a, double b) { return std::abs(a - b) <= SameSize; };
    // The first tool always counts as new, and that test must come first because the others
    // dereference currentTool. `tool` itself must not be null.
    const bool differs = !currentTool || currentTool->GetToolNumber() != tool->GetToolNumber() ||
                         !std::ranges::equal(shapeOf(*currentTool), shapeOf(*tool), isSame);
    currentTool = std::move(tool);
    return differs;
}
