/*
 * Fills the cut settings of a toolpath from a tool and from the values the application remembers
 * as last used. Both start functions build on withLibraryTool and then set further fields or
 * replace some of its values, so that call has to come first. Settings are passed and returned by
 * value, so the caller's own stay unchanged until it assigns the result.
 */
#include "commands/toolpath/controls/ToolValues.h"

#include "app/VelmoraApp.h"
#include "forms/MessageBoxes.h"

namespace {

constexpr double VeeStepover = 0.2;

} // namespace

ToolpathToolSettings withLibraryTool(ToolpathToolSettings settings, const vlTool& tool)
{
    settings.tool = tool;
    settings.speeds = {.feedrate = tool.slotFeedrate(), .plungerate = tool.plungeRate(), .rpm = tool.slotRpm()};
    // A cutter with a diameter of 6 gets a stepover of 3, while a vee cutter gets the fixed value
    // whatever its diameter.
    settings.stepover = tool.isVee() ? VeeStepover : tool.diameter() / 2.0;
    settings.stepdown = tool.slotDepth();
    return settings;
}

ToolpathToolSettings withSlotStartValues(ToolpathToolSettings settings, const vlTool& tool)
{
    settings = withLibraryTool(settings, tool);
    settings.stockToLeave = tool.finishAllowance();
    settings.endDepth = VelmoraApp::instance()->lastCutDepth();
    return settings;
}

ToolpathToolSettings withSurfacingStartValues(ToolpathToolSettings settings)
{
    const vlTool tool = VelmoraApp::instance()->lastTool();
    settings = withLibraryTool(settings, tool);
    settings.speeds.feedrate = tool.surfacingFeedrate();
    // Replaces the fixed stepover that withLibraryTool gives a vee cutter. For other tools the
    // result is the same.
    settings.stepover = tool.diameter() / 2.0;
    settings.startDepth = Parameter(0.0);
    settings.endDepth = VelmoraApp::instance()->lastCutDepth();
    return settings;
}

bool checkVeeTool(QWidget* parent, const ToolpathToolSettings& settings, const QString& name)
{
    if (settings.tool.isVee())
        return true;
    showError(parent, name.isEmpty() ? QObject::tr("Selected tool is not a vee cutter")
                                     : QObject::tr("'%1' must be a vee cutter").arg(name));
    return false;
}
