/*
 * Writes the opening of an operation; the tool change and the spindle speed both take speeds.rpm,
 * so they agree.
 */
#include "cam2d/CMachineOp2d.h"

#include "foundation/Str.h"
#include "machining/COutput.h"
#include "machining/CTool.h"

void CMachineOp2d::BeginOutput(COutput& output) const
{
    output.Comment(wstringToUtf8(description));
    output.ToolChange(CTool::FromToolInfo(tool, speeds.rpm));
    output.SetSpindleSpeed(speeds.rpm);
    output.SetPlungeRate(speeds.plungerate);
    output.SetFeedRate(speeds.feedrate);
}
