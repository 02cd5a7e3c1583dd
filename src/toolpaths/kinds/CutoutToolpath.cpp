/*
 * Plans the cuts that part shapes from the stock. A calculation resolves and checks the depths,
 * chooses between one loop and two side by side, and lets cam::CutoutOffset find the loops and the
 * places of the tabs. Each group of loops is then raised over its tabs, clipped to the tile, added
 * to the preview and cut down in passes, in that order. Settings are replaced as whole records,
 * while an expression context refreshes the cut depth and the two expressions in place.
 */
#include "toolpaths/kinds/CutoutToolpath.h"

#include "cam2d/CutoutOffset.h"
#include "cam2d/DepthPasses.h"
#include "toolpaths/NearlyEqual.h"
#include "toolpaths/ToolpathToolSettings.h"
#include "toolpaths/kinds/Calculation.h"
#include "toolpaths/kinds/DefaultName.h"
#include "toolpaths/kinds/MoveBuilder.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

constexpr int Version = 1;
constexpr double OffsetTolerance = 0.01;
// Caps the bottom of the passes, in millimetres. The choice of the slot's width still uses the
// uncapped depth.
constexpr double DeepestCut = 500.0;
/// In tool diameters: the deepest slot that an automatic path cuts at normal width.
constexpr double DeepestNormalSlot = 2.0;
/// In tool diameters: how far from a tab the loops that it bridges may lie.
constexpr double NormalTabReach = 0.6;
constexpr double WideTabReach = 1.1;

using PathType = CutoutParameters::PathType;

// Returns copies in an array, so that operator== can compare them exactly and setParameters with a
// tolerance. A length missing from this list could change without either of them noticing.
auto lengthsOf(const CutoutParameters& p)
{
    return std::array{p.cutDepth,    p.depthPerPass, p.slotDepthPerPass, p.tabWidth,   p.tabHeight,
                      p.extraFactor, p.rampAngle,    p.stockToLeave,     p.finishDepth};
}

/// All else but the slot speeds.
auto choicesOf(const CutoutParameters& p)
{
    return std::tie(p.tool, p.speeds, p.finishSpeeds, p.startDepth.text, p.breakThrough.text, p.ignoreTabs, p.pathType,
                    p.flipInsideOutside, p.enableFinishAllowance, p.enableFinishing);
}

/// With its sign. A field left blank counts as 0.
double requireLength(const Parameter& length, const ToolpathInputs& inputs, const std::string& message)
{
    // Comes before any evaluation, since a blank text is no error here.
    if (QString::fromStdString(length.text).trimmed().isEmpty())
        return 0.0;
    // Without a context, a value that was evaluated earlier is still good. With one, the text is
    // evaluated afresh, as the variables may have changed since.
    if (!inputs.expressionContext && length.valid)
        return length.value;
    const std::optional<double> value = evaluateLength(length, inputs.expressionContext);
    require(value.has_value(), message);
    return *value;
}

bool cutsWideSlot(const CutoutParameters& settings, double slotDepth)
{
    // An explicit choice wins over the depth. Unknown codes go on to the automatic rule.
    if (settings.pathType == PathType::Normal || settings.pathType == PathType::Wide)
        return settings.pathType == PathType::Wide;
    const double diameter = settings.tool.diameter();
    // A missing diameter counts as wide, which also keeps the division from meeting 0. With a 6 mm
    // tool a slot 12 mm deep gives 2.0 and stays normal, while 12.7 mm gives about 2.1 and becomes
    // wide.
    return diameter <= 0.0 || slotDepth / diameter > DeepestNormalSlot;
}

cam::CutoutOffset findLoops(const CutoutParameters& settings, bool wide, const ToolpathInputs& inputs,
                            const std::shared_ptr<kr::progress>& progress)
{
    cam::CutoutOffset loops;
    loops.toolDiameter = settings.tool.diameter();
    // Half a diameter sets the edge of the cutter on the outline. The second loop of a wide slot
    // lies another half further, so the two cuts overlap: a 6 mm tool runs at 3 mm and at 6 mm.
    loops.offset = loops.toolDiameter / 2.0;
    loops.step = loops.toolDiameter / 2.0;
    loops.tolerance = OffsetTolerance;
    loops.count = wide ? 2 : 1;
    loops.inside = settings.flipInsideOutside;
    loops.progress = progress;
    loops.contours = inputs.outlines;
    loops.tabPoints = inputs.tabs;
    // Needs all the fields above. Its groups and tabs are what the caller goes on to use.
    loops.Calculate();
    requireNotCancelled(*progress);
    return loops;
}

void addTabs(std::vector<CPolyline>& paths, const std::vector<cam::TabPlacement>& tabs,
             const CutoutParameters& settings, bool wide, double breakThrough)
{
    const double diameter = settings.tool.diameter();
    // Reaches just past the outermost loop: with a 6 mm tool 3.6 mm covers the loop at 3 mm, and
    // 6.6 mm also covers the second one at 6 mm.
    const double reach = (wide ? WideTabReach : NormalTabReach) * diameter;
    for (CPolyline& path : paths)
        cam::ApplyTabs(path, tabs, settings.tabWidth + diameter, breakThrough + settings.tabHeight, reach);
}

} // namespace

bool CutoutParameters::operator==(const CutoutParameters& other) const
{
    // The slot speeds are compared apart, because choicesOf also serves setParameters, which
    // disregards them.
    return choicesOf(*this) == choicesOf(other) && lengthsOf(*this) == lengthsOf(other) &&
           slotSpeeds == other.slotSpeeds;
}

CutoutToolpath::CutoutToolpath(ToolpathDocument* document, const QString& uuid) : IToolpath(document, uuid, Version)
{
    setName(nextDefaultName<CutoutToolpath>("Cutout %1"));
}

CutoutToolpath::CutoutToolpath(const CutoutToolpath& other, const QString& uuid)
    : IToolpath(other, uuid, Version), m_settings(other.m_settings)
{
}

std::shared_ptr<CutoutToolpath> createCutoutToolpath(ToolpathDocument* document, const QString& uuid)
{
    return std::make_shared<CutoutToolpath>(document, uuid);
}

std::shared_ptr<IToolpath> CutoutToolpath::clone(const QString& uuid) const
{
    return std::make_shared<CutoutToolpath>(*this, uuid);
}

void CutoutToolpath::setParameters(const CutoutParameters& parameters)
{
    // Choices must match exactly, lengths only up to rounding. Once one of them differs the whole
    // record is taken, slot speeds included.
    if (choicesOf(m_settings) != choicesOf(parameters) ||
        !std::ranges::equal(lengthsOf(m_settings), lengthsOf(parameters), equalButForRounding))
        m_settings = parameters;
}

void CutoutToolpath::setExpressionContext(const ExpressionContextConstPtr& context)
{
    // Without a context the last known depth and values stay in force.
    if (!context)
        return;
    // A context that yields no stock thickness leaves the cut depth as it was.
    m_settings.cutDepth = stockThickness(context).value_or(m_settings.cutDepth);
    m_settings.breakThrough.evaluate(context);
    m_settings.startDepth.evaluate(context);
}

void CutoutToolpath::writeJson(QJsonObject& json) const
{
    json["speeds"] = speedsToJson(m_settings.speeds);
    json["tool"] = toolToJson(m_settings.tool);
    json["start_depth"] = parameterToJson(m_settings.startDepth);
    json["cut_depth"] = m_settings.cutDepth;
    json["depth_per_pass"] = m_settings.depthPerPass;
    json["slot_depth_per_pass"] = m_settings.slotDepthPerPass;
    json["break_through"] = parameterToJson(m_settings.breakThrough);
    json["tab_width"] = m_settings.tabWidth;
    json["tab_height"] = m_settings.tabHeight;
    json["ignore_tabs"] = m_settings.ignoreTabs;
    json["path_type"] = static_cast<int>(m_settings.pathType);
    json["ramp_angle"] = m_settings.rampAngle;
    json["flip_inside_outside"] = m_settings.flipInsideOutside;
    json["enable_finish_allowance"] = m_settings.enableFinishAllowance;
    json["stock_to_leave"] = m_settings.stockToLeave;
    json["enable_finishing"] = m_settings.enableFinishing;
    json["finish_speeds"] = speedsToJson(m_settings.finishSpeeds);
    json["finish_doc"] = m_settings.finishDepth;
}

bool CutoutToolpath::readJson(const QJsonObject& json, int)
{
    // Supplies the fallbacks, so that most absent lengths load with the values of a new toolpath.
    const CutoutParameters missing;
    m_settings.speeds = speedsFromJson(json["speeds"].toObject());
    m_settings.tool = toolFromJson(json["tool"].toObject());
    m_settings.startDepth.setString(json["start_depth"].toString("0").toStdString());
    m_settings.cutDepth = json["cut_depth"].toDouble(missing.cutDepth);
    m_settings.depthPerPass = json["depth_per_pass"].toDouble(missing.depthPerPass);
    m_settings.slotDepthPerPass = json["slot_depth_per_pass"].toDouble(missing.slotDepthPerPass);
    m_settings.breakThrough.setString(json["break_through"].toString("0").toStdString());
    m_settings.tabWidth = json["tab_width"].toDouble(missing.tabWidth);
    m_settings.tabHeight = json["tab_height"].toDouble(missing.tabHeight);
    m_settings.ignoreTabs = json["ignore_tabs"].toBool(missing.ignoreTabs);
    // An unknown code is kept as it stands and saved again; cutsWideSlot treats it as automatic.
    m_settings.pathType = static_cast<PathType>(json["path_type"].toInt());
    m_settings.rampAngle = json["ramp_angle"].toDouble();
    m_settings.flipInsideOutside = json["flip_inside_outside"].toBool();
    m_settings.enableFinishAllowance = json["enable_finish_allowance"].toBool();
    m_settings.stockToLeave = json["stock_to_leave"].toDouble();
    m_settings.enableFinishing = json["enable_finishing"].toBool();
    m_settings.finishSpeeds = speedsFromJson(json["finish_speeds"].toObject());
    m_settings.finishDepth = json["finish_doc"].toDouble(missing.finishDepth);
    return true;
}

std::shared_ptr<ToolpathResult> CutoutToolpath::calculate(const ToolpathInputs& inputs,
                                                          const std::shared_ptr<kr::progress>& progress) const
{
    return runCalculation(*progress, [&](ToolpathResult& result) {
        const double start = requireLength(m_settings.startDepth, inputs, BadStartDepth);
        const double breakThrough = requireLength(m_settings.breakThrough, inputs, "Error parsing Breakthrough");
        // The thickness from the context takes precedence over the stored cut depth. Stock of 12.7
        // with a break-through of 0.3 gives a bottom at 13.
        const double bottom = stockThickness(inputs.expressionContext).value_or(m_settings.cutDepth) + breakThrough;
        const DepthRange depths{start, std::min(bottom, DeepestCut)};
        // The sign matters here, so a negative start is refused instead of being turned round.
        require(start >= 0.0, "Start depth must be positive");
        require(depths.isOrdered(), "No cutting depth defined");
        // One outline with two points or more is enough; a lone point has no side to cut along.
        require(std::ranges::any_of(inputs.outlines, [](const CPolyline2d& outline) { return outline.Size() >= 2; }),
                NoVectors);
        requireUsableStepdown(depths, m_settings.depthPerPass);

        const bool wide = cutsWideSlot(m_settings, bottom - start);
        const cam::CutoutOffset loops = findLoops(m_settings, wide, inputs, progress);

        // Writes the opening for this name and tool, so it has to run before the passes append to
        // the same moves.
        MoveBuilder(result.moves, m_settings.speeds).begin(name(), m_settings.tool);
        const cam::DepthPasses passes{.feedrate = m_settings.speeds.feedrate,
                                      .plungerate = m_settings.speeds.plungerate};
        for (const std::vector<CPolyline2d>& group : loops.groups) {
            // The loops are flat; the copies get a height at each point, which the tabs need.
            std::vector<CPolyline> paths(group.begin(), group.end());
            if (!m_settings.ignoreTabs)
                addTabs(paths, loops.tabs, m_settings, wide, breakThrough);
            // Follows the tabs, so that the clipped pieces already carry their raised stretches.
            inputs.tileBounds.ClipPolylines(paths);
            appendPreviewPolygons(std::vector<CPolyline2d>(paths.begin(), paths.end()), inputs.previewTolerance(),
                                  result.renderContours);
            // One group goes through all its passes before the next one starts.
            passes.Calculate(paths, depths.start, depths.end, m_settings.depthPerPass, result.moves);
            requireNotCancelled(*progress);
        }
    });
}
