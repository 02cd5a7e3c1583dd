/*
 * Gives a new cutout its start values and runs its modal dialog, which works directly on the
 * private copy. While the dialog is open, each changed name is also put on the stored toolpath
 * through preview().
 */
#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "commands/toolpath/controls/ToolValues.h"
#include "commands/toolpath/forms/CutoutToolpathDialog.h"
#include "commands/toolpath/kinds/LiveToolpathCommand.h"
#include "document/CADDoc.h"

namespace {

/// Creates and edits cutout toolpaths. A new name shows in the tree while the dialog is still open.
class CmdCutoutToolpath final : public LiveToolpathCommandFor<CutoutToolpath> {
public:
    CmdCutoutToolpath()
        : LiveToolpathCommandFor({.typeId = "cutout",
                                  .needs = Needs::Selectable,
                                  .editUndoName = "Edit Cutout Toolpath",
                                  .nothingPickedError = tr("No valid vectors selected"),
                                  .notFoundError = tr("Toolpath not found for edit.")})
    {
    }

private:
    void setStartValues(CutoutToolpath& cutout) override
    {
        // Starting from empty settings means that nothing of the cutout's own tool or speeds is
        // carried over. The other parameters survive, since the whole set is read, changed and
        // written back.
        const ToolpathToolSettings start = withLibraryTool({}, VelmoraApp::instance()->lastTool());
        CutoutParameters parameters = cutout.parameters();
        parameters.tool = start.tool;
        parameters.speeds = start.speeds;
        parameters.depthPerPass = start.stepdown;
        // A new cutout goes as deep as the document is thick.
        parameters.cutDepth = doc()->thickness();
        cutout.setParameters(parameters);
    }

    Outcome editSettings(CutoutToolpath& cutout) override
    {
        CutoutToolpathDialog dialog(window(), doc(), &cutout);
        // Declared after the dialog and so destroyed before it, which cuts the connection while
        // the captured locals still exist.
        const QObject wait;
        connect(&dialog, &CutoutToolpathDialog::nameChanged, &wait,
                [&](const QString& name) { preview(cutout.uuid(), [&](IToolpath& shown) { shown.setName(name); }); });
        return runDialog(dialog);
    }
};

const RegisterCommand<CmdCutoutToolpath> registration;

} // namespace
