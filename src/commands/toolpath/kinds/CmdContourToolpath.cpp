/*
 * Moves the settings of a contour into a side pane and back, and supplies the start values of a
 * new one. The contour keeps its cut settings as separate properties, so two helpers translate
 * between these and the common settings struct that the pane and the start values use. While the
 * pane is open, a changed offset direction goes to the stored toolpath through preview(); the
 * other values reach the copy when the pane ends accepted.
 */
#include "commands/toolpath/controls/ToolValues.h"
#include "commands/toolpath/forms/EditToolpathPane.h"
#include "commands/toolpath/kinds/LiveToolpathCommand.h"
#include "toolpaths/kinds/ContourToolpath.h"

namespace {

// Members that a contour has no use for, such as the angle and the stepover, keep their defaults
// here, and setToolSettings() doesn't write them back.
ToolpathToolSettings toolSettingsOf(const ContourToolpath& contour)
{
    return {.tool = contour.tool(),
            .speeds = {contour.feedrate(), contour.plungeRate(), contour.rpm()},
            .rampAngle = contour.rampAngle(),
            .stepdown = contour.stepdown(),
            .stockToLeave = contour.stockToLeave(),
            .startDepth = contour.startDepth(),
            .endDepth = contour.endDepth(),
            .enableRamping = contour.enableRamping()};
}

// The counterpart of toolSettingsOf(). The two have to cover the same members, or an edit in the
// pane gets lost.
void setToolSettings(ContourToolpath& contour, const ToolpathToolSettings& settings)
{
    setToolAndSpeeds(contour, settings);
    contour.setRampAngle(settings.rampAngle);
    contour.setStepdown(settings.stepdown);
    contour.setStockToLeave(settings.stockToLeave);
    contour.setStartDepth(settings.startDepth);
    contour.setEndDepth(settings.endDepth);
    contour.setEnableRamping(settings.enableRamping);
}

/// Creates and edits contour toolpaths. The side of the cut is drawn anew as soon as it is chosen.
class CmdContourToolpath final : public LiveToolpathCommandFor<ContourToolpath> {
public:
    CmdContourToolpath()
        : LiveToolpathCommandFor({.typeId = "contour",
                                  .editUndoName = "Edit Contour Toolpath",
                                  .nothingPickedError = tr("No vectors selected."),
                                  .notFoundError = tr("Toolpath not found for edit")})
    {
    }

private:
    void setStartValues(ContourToolpath& contour) override
    {
        setToolSettings(contour, withSurfacingStartValues(toolSettingsOf(contour)));
    }

    EditToolpathPane* makePane() const
    {
        auto* pane = new EditToolpathPane(tr("Contour Toolpath"), doc());
        pane->hideAngle();
        pane->hideTextureSettings();
        pane->showDirection();
        pane->showRamping();
        // This assigns a whole new options object, so the options not named here go back to their
        // defaults.
        pane->toolDialogOptions() = {.showStepover = false, .allowZeroRpm = true};
        return pane;
    }

    Outcome editSettings(ContourToolpath& contour) override
    {
        EditToolpathPane* pane = makePane();
        pane->toolSettings = toolSettingsOf(contour);
        pane->offsetDirection = contour.offsetDirection();
        pane->climb = contour.climb();
        pane->tabWidth = contour.tabWidth();
        pane->tabHeight = contour.tabHeight();
        pane->ignoreTabs = contour.ignoreTabs();

        // The uuid is captured by value because the connection belongs to the command and can
        // outlast this call. The handler changes the stored toolpath and not the copy, which gets
        // its direction in the read-back below.
        connect(pane, &EditToolpathPane::offsetDirectionChanged, this, [this, uuid = contour.uuid()](int direction) {
            preview(uuid,
                    [&](IToolpath& shown) { static_cast<ContourToolpath&>(shown).setOffsetDirection(direction); });
        });
        return runPane(pane, contour, [&] {
            setToolSettings(contour, pane->toolSettings);
            contour.setOffsetDirection(pane->offsetDirection);
            contour.setClimb(pane->climb);
            contour.setTabWidth(pane->tabWidth);
            contour.setTabHeight(pane->tabHeight);
            contour.setIgnoreTabs(pane->ignoreTabs);
        });
    }
};

const RegisterCommand<CmdContourToolpath> registration;

} // namespace
