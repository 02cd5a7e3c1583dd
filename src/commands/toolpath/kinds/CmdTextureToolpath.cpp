/*
 * Moves the settings of a texture into the shared edit pane and back, and supplies the start
 * values of a new one. Two helpers translate between the texture's separate properties and the
 * common settings struct. The stepover variation and the overlaps change their unit on the way,
 * from fractions in the toolpath to percentages in the pane.
 */
#include "commands/toolpath/controls/ToolValues.h"
#include "commands/toolpath/forms/EditToolpathPane.h"
#include "commands/toolpath/kinds/LiveToolpathCommand.h"
#include "toolpaths/kinds/TextureToolpath.h"

namespace {

// A stored fraction of 0.25 shows as 25 in the pane, and is divided back to 0.25 when the pane is
// accepted.
constexpr double Percent = 100.0;

// The end depth of the common settings stands for the texture's max depth. Stepdown, ramping and
// stock to leave keep their defaults, as setToolSettings() doesn't write them.
ToolpathToolSettings toolSettingsOf(const TextureToolpath& texture)
{
    return {.tool = texture.tool(),
            .speeds = {texture.feedrate(), texture.plungeRate(), texture.rpm()},
            .angle = texture.angle(),
            .stepover = texture.stepover(),
            .startDepth = texture.startDepth(),
            .endDepth = texture.maxDepth()};
}

// Serves both the start values and the read-back, so a new texture and an accepted edit both end
// up with a min depth of zero.
void setToolSettings(TextureToolpath& texture, const ToolpathToolSettings& settings)
{
    setToolAndSpeeds(texture, settings);
    texture.setAngle(settings.angle);
    texture.setStepover(settings.stepover);
    texture.setStartDepth(settings.startDepth);
    texture.setMaxDepth(settings.endDepth);
    // The pane has no field for it, and it would override a shallower max depth.
    texture.setMinDepth(Parameter(0.0));
}

/// Creates and edits texture toolpaths.
class CmdTextureToolpath final : public LiveToolpathCommandFor<TextureToolpath> {
public:
    CmdTextureToolpath()
        : LiveToolpathCommandFor({.typeId = "texture_toolpath",
                                  .editUndoName = "Edit Texture Toolpath",
                                  .nothingPickedError = tr("No vectors were selected."),
                                  .notFoundError = tr("Toolpath not found for edit")})
    {
    }

private:
    void setStartValues(TextureToolpath& texture) override
    {
        setToolSettings(texture, withSurfacingStartValues(toolSettingsOf(texture)));
    }

    Outcome editSettings(TextureToolpath& texture) override
    {
        auto* pane = new EditToolpathPane(tr("Texture Toolpath"), doc());
        pane->hideStockToLeave();
        pane->hideTabs();
        pane->hideOffset();

        pane->toolSettings = toolSettingsOf(texture);
        pane->minLength = texture.minLength();
        pane->maxLength = texture.maxLength();
        pane->stepoverVariation = texture.stepoverVariation() * Percent;
        pane->minOverlap = texture.minOverlap() * Percent;
        pane->maxOverlap = texture.maxOverlap() * Percent;
        return runPane(pane, texture, [&] {
            setToolSettings(texture, pane->toolSettings);
            texture.setMinLength(pane->minLength);
            texture.setMaxLength(pane->maxLength);
            texture.setStepoverVariation(pane->stepoverVariation / Percent);
            texture.setMinOverlap(pane->minOverlap / Percent);
            texture.setMaxOverlap(pane->maxOverlap / Percent);
        });
    }
};

const RegisterCommand<CmdTextureToolpath> registration;

} // namespace
