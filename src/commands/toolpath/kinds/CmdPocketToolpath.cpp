/*
 * Moves the settings of a pocket into its side pane, and back into the private copy once the pane
 * ends accepted. The pocket offers its cut settings as one struct, so they travel in one piece and
 * only the rest-machining, raster and climb values are copied singly.
 */
#include "commands/toolpath/controls/ToolValues.h"
#include "commands/toolpath/forms/PocketToolpathPane.h"
#include "commands/toolpath/kinds/LiveToolpathCommand.h"
#include "toolpaths/kinds/PocketToolpath.h"

namespace {

/// Creates and edits pocket toolpaths.
class CmdPocketToolpath final : public LiveToolpathCommandFor<PocketToolpath> {
public:
    CmdPocketToolpath()
        : LiveToolpathCommandFor({.typeId = "pocket_toolpath",
                                  .editUndoName = "Edit Pocket Toolpath",
                                  .nothingPickedError = tr("No vectors selected."),
                                  .notFoundError = tr("Toolpath not found for edit")})
    {
    }

private:
    void setStartValues(PocketToolpath& pocket) override
    {
        pocket.setToolSettings(withSurfacingStartValues(pocket.toolSettings()));
    }

    Outcome editSettings(PocketToolpath& pocket) override
    {
        auto* pane = new PocketToolpathPane(doc());
        // These values have to be set before runPane(), which calls updateWidgets() to show them.
        pane->toolSettings = pocket.toolSettings();
        pane->restDiameter = pocket.restDiameter();
        pane->restMachining = pocket.restEnabled();
        pane->raster = pocket.useParallel();
        pane->climb = pocket.climb();
        // The lambda runs while the pane still exists. Name and vectors are missing here because
        // runPane() takes them back itself.
        return runPane(pane, pocket, [&] {
            pocket.setToolSettings(pane->toolSettings);
            pocket.setRestDiameter(pane->restDiameter);
            pocket.setRestEnabled(pane->restMachining);
            pocket.setUseParallel(pane->raster);
            pocket.setClimb(pane->climb);
        });
    }
};

const RegisterCommand<CmdPocketToolpath> registration;

} // namespace
