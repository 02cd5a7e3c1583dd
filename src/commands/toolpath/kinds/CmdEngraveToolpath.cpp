/*
 * Gives a new engraving the last used tool with its speeds, and runs a modal dialog directly on
 * the private copy. Storing, undo and cancel are left to the base class, which acts on the outcome
 * of runDialog().
 */
#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "commands/toolpath/controls/ToolValues.h"
#include "commands/toolpath/forms/DragEngravingDialog.h"
#include "commands/toolpath/kinds/LiveToolpathCommand.h"

namespace {

/// Creates and edits engraving toolpaths.
class CmdEngraveToolpath final : public LiveToolpathCommandFor<EngraveToolpath> {
public:
    CmdEngraveToolpath()
        : LiveToolpathCommandFor({.typeId = "engrave",
                                  .needs = Needs::Selectable,
                                  .editUndoName = "Edit Engrave Toolpath",
                                  .nothingPickedError = tr("No valid vectors selected"),
                                  .notFoundError = tr("Toolpath not found for edit.")})
    {
    }

private:
    void setStartValues(EngraveToolpath& engraving) override
    {
        const ToolpathToolSettings start = withLibraryTool({}, VelmoraApp::instance()->lastTool());
        // The parameters are read, changed and written back as a whole, so those not set here keep
        // their values.
        EngraveParameters parameters = engraving.parameters();
        parameters.tool = start.tool;
        parameters.speeds = start.speeds;
        // The depth for a single pass serves as the whole cut depth of a new engraving.
        parameters.cutDepth = start.stepdown;
        engraving.setParameters(parameters);
    }

    Outcome editSettings(EngraveToolpath& engraving) override
    {
        DragEngravingDialog dialog(window(), doc(), &engraving);
        return runDialog(dialog);
    }
};

const RegisterCommand<CmdEngraveToolpath> registration;

} // namespace
