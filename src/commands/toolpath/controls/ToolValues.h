#pragma once

// The cut settings that a tool brings with it. Each "with" function gives `settings` with only those replaced.

#include "toolpaths/ToolpathToolSettings.h"

class QWidget;

/// The tool with its feeds, depth and stepover for cutting a slot, as after a choice from the library.
ToolpathToolSettings withLibraryTool(ToolpathToolSettings settings, const vlTool& tool);
/// The start of a new drilling, keyhole or V-carve: also the tool's finish allowance and the last cut depth.
ToolpathToolSettings withSlotStartValues(ToolpathToolSettings settings, const vlTool& tool);
/// The start of the kinds that have a pane: the last tool at its surfacing feed rate, and the last cut depth.
ToolpathToolSettings withSurfacingStartValues(ToolpathToolSettings settings);

/// For the kinds that keep these outside a ToolpathToolSettings.
template <class Kind>
void setToolAndSpeeds(Kind& toolpath, const ToolpathToolSettings& settings)
{
    toolpath.setTool(settings.tool);
    toolpath.setFeedrate(settings.speeds.feedrate);
    toolpath.setPlungeRate(settings.speeds.plungerate);
    toolpath.setRpm(settings.speeds.rpm);
}

/// Tells the user when the tool is no V-cutter. `name` is what the form calls the tool, and may be empty.
bool checkVeeTool(QWidget* parent, const ToolpathToolSettings& settings, const QString& name);
