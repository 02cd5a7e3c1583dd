/*
 * Turns the stored settings of a contour toolpath into moves and a preview, and carries those
 * settings to and from JSON. A calculation first checks the depths, the presence of vectors and
 * the stepdown, then fills a local ContourOp with settings, clip box, outlines and tabs. Only then
 * does it run the op, check for cancellation and read preview and moves from it. The calculation
 * keeps nothing in the toolpath itself, so it can be const.
 */
#include "toolpaths/kinds/ContourToolpath.h"

#include "cam2d/ContourOp.h"
#include "toolpaths/kinds/Calculation.h"
#include "toolpaths/kinds/DefaultName.h"

namespace {

constexpr int Version = 1;

void applySettings(const ContourParameters& settings, const DepthRange& depths, ContourOp& op)
{
    const int side = settings.offsetDirection;
    // False for NoOffset and BothSides, and also for a code outside the enum, such as 5.
    const bool onOneSide = side == ContourParameters::InsideOrLeft || side == ContourParameters::OutsideOrRight;

    op.tool = settings.tool.cutterSpec();
    op.speeds = settings.speeds;
    // Depths count downwards and the op works with heights, hence the signs: a range from 2 to 10
    // goes in as -2 and -10.
    op.SetStartDepth(-depths.start);
    op.SetEndDepth(-depths.end);
    op.SetStepdown(settings.stepdown);
    // Stock can only be left on a definite side, so a path on the line or on both sides gets 0
    // whatever the settings hold.
    op.SetStockToLeave(onOneSide ? settings.stockToLeave : 0.0);
    op.SetClimb(settings.climb);
    op.SetRampAngle(settings.rampAngle);
    op.SetEnableRamping(settings.enableRamping);
    op.SetTabHeight(settings.tabHeight);
    op.SetTabWidth(settings.tabWidth);
    // NoOffset and unknown codes are not passed on; the op then keeps the side it was constructed
    // with.
    if (onOneSide || side == ContourParameters::BothSides)
        op.SetOffsetDirection(side);
}

void addContours(const std::vector<CPolyline2d>& outlines, ContourOp& op)
{
    // An outline that passes neither test is left out without an error.
    for (const CPolyline2d& outline : outlines) {
        if (isClosedOutline(outline))
            op.AddClosedContour(outline);
        else if (isOpenOutline(outline))
            op.AddOpenContour(outline);
    }
}

} // namespace

ContourToolpath::ContourToolpath(ToolpathDocument* document, const QString& uuid) : IToolpath(document, uuid, Version)
{
    setName(nextDefaultName<ContourToolpath>("Contour Toolpath %1"));
}

// Draws no new default name, so copying does not advance the counter that numbers new toolpaths.
ContourToolpath::ContourToolpath(const ContourToolpath& other, const QString& uuid)
    : IToolpath(other, uuid, Version), m_automaticParameters(other.m_automaticParameters), m_settings(other.m_settings)
{
}

std::shared_ptr<ContourToolpath> createContourToolpath(ToolpathDocument* document, const QString& uuid)
{
    return std::make_shared<ContourToolpath>(document, uuid);
}

std::shared_ptr<IToolpath> ContourToolpath::clone(const QString& uuid) const
{
    return std::make_shared<ContourToolpath>(*this, uuid);
}

void ContourToolpath::setTool(const vlTool& tool)
{
    if (m_settings.tool != tool)
        m_settings.tool = tool;
}

// The keys must match those in readJson, since a key that is not found there falls back silently
// instead of failing.
void ContourToolpath::writeJson(QJsonObject& json) const
{
    json["speeds"] = speedsToJson(m_settings.speeds);
    json["tool"] = toolToJson(m_settings.tool);
    json["stepdown"] = m_settings.stepdown;
    json["stepover"] = m_settings.stepover;
    json["start_depth"] = parameterToJson(m_settings.startDepth);
    json["end_depth"] = parameterToJson(m_settings.endDepth);
    json["tab_height"] = m_settings.tabHeight;
    json["tab_width"] = m_settings.tabWidth;
    json["ignore_tabs"] = m_settings.ignoreTabs;
    json["ramp_angle"] = m_settings.rampAngle;
    json["enable_ramping"] = m_settings.enableRamping;
    json["ofset_dir"] = m_settings.offsetDirection; // Files spell it so.
    json["tolerance"] = m_settings.tolerance;
    json["automatic_parameters"] = m_automaticParameters;
    json["stock_to_leave"] = m_settings.stockToLeave;
    json["climb"] = m_settings.climb;
}

bool ContourToolpath::readJson(const QJsonObject& json, int)
{
    m_automaticParameters = json["automatic_parameters"].toBool();
    // Replaces the whole record, so a field not named here would return to its default in the
    // struct. The initialisers have to stay in the order in which ContourParameters declares its
    // members. Some fallbacks differ from a new toolpath: without their keys the tabs become 10
    // wide and 5 high, not 12 and 3.
    m_settings = {
        .tool = toolFromJson(json["tool"].toObject()),
        .speeds = speedsFromJson(json["speeds"].toObject()),
        .tolerance = json["tolerance"].toDouble(),
        .stepover = json["stepover"].toDouble(),
        .startDepth = parameterFromJson(json["start_depth"]),
        .endDepth = parameterFromJson(json["end_depth"]),
        .stepdown = json["stepdown"].toDouble(),
        .stockToLeave = json["stock_to_leave"].toDouble(),
        .rampAngle = json["ramp_angle"].toDouble(20.0),
        .enableRamping = json["enable_ramping"].toBool(),
        .tabWidth = json["tab_width"].toDouble(10.0),
        .tabHeight = json["tab_height"].toDouble(5.0),
        .ignoreTabs = json["ignore_tabs"].toBool(),
        .climb = json["climb"].toBool(),
        .offsetDirection = json["ofset_dir"].toInt(),
    };
    return true;
}

std::shared_ptr<ToolpathResult> ContourToolpath::calculate(const ToolpathInputs& inputs,
                                                           const std::shared_ptr<kr::progress>& progress) const
{
    return runCalculation(*progress, [&](ToolpathResult& result) {
        const DepthRange depths = requireDepths(m_settings.startDepth, m_settings.endDepth, inputs);
        require(depths.reachesIntoStock(), "Max Depth must be grater than Start Depth");
        require(!inputs.outlines.empty(), NoVectors);
        requireUsableStepdown(depths, m_settings.stepdown);

        ContourOp op;
        applySettings(m_settings, depths, op);
        op.SetClipBox(inputs.tileBounds);
        addContours(inputs.outlines, op);
        // The op has already received the tab width and height; without points they have nothing
        // to act on.
        if (!m_settings.ignoreTabs) {
            for (const Point2d& tab : inputs.tabs)
                op.AddTab(tab);
        }
        op.Calculate(progress);
        // Stands before the results are read, so that a cancelled run does not pass on
        // half-finished paths.
        requireNotCancelled(*progress);

        appendPreviewPolygons(op.GetPaths(), inputs.previewTolerance(), result.renderContours);
        op.WriteMoves(result.moves, progress);
    });
}
