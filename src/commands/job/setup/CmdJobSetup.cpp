/*
 * Runs the job setup dialog as a modal command and applies all its values together. The undo step
 * consists of two document functions made by applying(), one with the accepted values and one with
 * those read before the dialog opened. The view is fitted to the job after the push.
 */
#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "commands/job/setup/JobSetupDialog.h"
#include "document/CADDoc.h"

namespace {

DocumentFunction applying(const JobSettings& values)
{
    // The values are captured by copy, because the function outlives this call and has to work
    // again on undo and redo.
    return [values](CADDoc* doc) { applyJobSetup(VelmoraApp::instance(), doc, values); };
}

/// Stock that is shorter than a tile needs no tiling.
JobSettings withTilesFitted(JobSettings values)
{
    // With stock 300 high and tiles of 500, the tile height becomes 300 and tiling is switched
    // off; equal heights change nothing.
    if (values.tiling.tile_height > values.height) {
        values.tiling.tile_height = values.height;
        values.tiling.tiling_enabled = false;
    }
    return values;
}

/// Sets the values that describe the job as a whole, in one undo step.
class CmdJobSetup final : public CadCommandEx {
public:
    CmdJobSetup() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"JobSetup"}; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext&) override
    {
        const JobSettings before = jobSettingsOf(doc);
        JobSetupDialog dialog(window, doc);
        dialog.addMaterials(VelmoraApp::instance()->getAllMaterials());
        dialog.setValues(before);
        if (execDialog(&dialog) != QDialog::Accepted)
            return Result::cancelled();

        doc->pushUndo(CreateUndoRedo("Add Job Setup", applying(withTilesFitted(dialog.values())), applying(before)));
        window->fitViewToJob();
        return Result::done();
    }
};

const RegisterCommand<CmdJobSetup> registration;

} // namespace
