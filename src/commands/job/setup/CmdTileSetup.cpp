/*
 * Opens the tile dialog as a modal command and, once it is accepted, pushes one undo step. Both
 * directions are functions made by applying(), each holding its own copy of the settings.
 */
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "commands/job/setup/TileSetupDialog.h"
#include "document/CADDoc.h"

namespace {

DocumentFunction applying(const TileSettings& tiling)
{
    return [tiling](CADDoc* doc) { doc->setTileSettings(tiling); };
}

/// Sets the size of the tiles, in one undo step.
class CmdTileSetup final : public CadCommandEx {
public:
    CmdTileSetup() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"TileSetup"}; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext&) override
    {
        TileSetupDialog dialog(window, doc);
        if (execDialog(&dialog) != QDialog::Accepted)
            return Result::cancelled();
        // The old settings are read before pushUndo() is entered, so undo brings back the values
        // from before the change.
        doc->pushUndo(CreateUndoRedo("Tile Setup", applying(dialog.settings()), applying(doc->tileSettings())));
        return Result::done();
    }
};

const RegisterCommand<CmdTileSetup> registration;

} // namespace
