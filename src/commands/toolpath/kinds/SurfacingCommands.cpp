// The commands of the kinds that machine a whole surface, and need nothing but the common cut settings for it.

#include "commands/toolpath/controls/ToolValues.h"
#include "commands/toolpath/forms/EditToolpathPane.h"
#include "commands/toolpath/kinds/LiveToolpathCommand.h"
#include "toolpaths/LinkedToolpath.h"

namespace {

// Works through LinkedToolpath alone, so one read and one write of the tool settings serve all
// three kinds. A subclass supplies its traits and a pane with its own fields hidden;
// editSettings() then hides what none of them uses.
class SurfacingCommand : public LiveToolpathCommandFor<LinkedToolpath> {
protected:
    using LiveToolpathCommandFor::LiveToolpathCommandFor;

    // Returns a new pane that is titled and trimmed for the kind but not yet filled. The caller
    // sets the values and passes it to runPane().
    virtual EditToolpathPane* makePane() const = 0;

    void setStartValues(LinkedToolpath& toolpath) override
    {
        toolpath.setToolSettings(withSurfacingStartValues(toolpath.toolSettings()));
    }

private:
    Outcome editSettings(LinkedToolpath& toolpath) final
    {
        EditToolpathPane* pane = makePane();
        pane->hideTextureSettings();
        pane->hideOffset();
        pane->hideTabs();
        pane->toolSettings = toolpath.toolSettings();
        // The settings go back as a whole, with name and vectors handled by runPane().
        return runPane(pane, toolpath, [&] { toolpath.setToolSettings(pane->toolSettings); });
    }
};

class CmdFacingToolpath final : public SurfacingCommand {
public:
    CmdFacingToolpath()
        : SurfacingCommand({.typeId = "facing_toolpath",
                            .editUndoName = "Edit Facing Toolpath",
                            .nothingPickedError = tr("No vectors were selected."),
                            .notFoundError = tr("Toolpath not found for edit")})
    {
    }

private:
    EditToolpathPane* makePane() const override
    {
        auto* pane = new EditToolpathPane(tr("Facing Toolpath"), doc());
        pane->hideStockToLeave();
        return pane;
    }
};

class CmdRough3dToolpath final : public SurfacingCommand {
public:
    CmdRough3dToolpath()
        : SurfacingCommand({.typeId = "rough_3d_toolpath",
                            .editUndoName = "Edit 3D Roughing",
                            .nothingPickedError = tr("No vectors selected."),
                            .notFoundError = tr("Toolpath not found for edit.")})
    {
    }

private:
    EditToolpathPane* makePane() const override
    {
        auto* pane = new EditToolpathPane(tr("3D Roughing Toolpath"), doc());
        // Hidden depths don't hold up "Ok", because the pane's check passes fields that are not in
        // use.
        pane->hideDepths();
        pane->hideAngle();
        return pane;
    }
};

class CmdFinish3dToolpath final : public SurfacingCommand {
public:
    CmdFinish3dToolpath()
        : SurfacingCommand({.typeId = "finish_3d_toolpath",
                            .features = CadCommandUtils::Features::ClosedOnly,
                            .editUndoName = "Edit 3D Finish Toolpath",
                            .nothingPickedError = tr("No vectors selected"),
                            .notFoundError = tr("Toolpath not found for edit")})
    {
    }

private:
    void setStartValues(LinkedToolpath& toolpath) override
    {
        // The base writes the whole tool settings, stock to leave included, so it has to run
        // before the zero is set or it could overwrite it.
        SurfacingCommand::setStartValues(toolpath);
        toolpath.setStockToLeave(0.0);
    }

    EditToolpathPane* makePane() const override
    {
        auto* pane = new EditToolpathPane(tr("3D Finishing Toolpath"), doc());
        pane->hideDepths();
        // Changes this one option in place, so the others stay as the pane set them up.
        pane->toolDialogOptions().showDepthPerPass = false;
        return pane;
    }
};

// Each concrete command has its own registration object. SurfacingCommand has none, since it is
// abstract without makePane().
const RegisterCommand<CmdFacingToolpath> facing;
const RegisterCommand<CmdRough3dToolpath> roughing;
const RegisterCommand<CmdFinish3dToolpath> finishing;

} // namespace
