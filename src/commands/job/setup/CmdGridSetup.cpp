#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "commands/job/setup/SetGridDialog.h"
#include "document/CADDoc.h"

namespace {

/// Sets the grid, for this design and for new ones. It makes no undo step.
class CmdGridSetup final : public CadCommandEx {
public:
    CmdGridSetup() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"GridSetup"}; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext&) override
    {
        SetGridDialog dialog(window, doc);
        if (execDialog(&dialog) != QDialog::Accepted)
            return Result::cancelled();

        doc->setGridEnabled(dialog.showGrid());
        // The document itself stores the spacing in the settings.
        doc->setGridSpacing(dialog.spacing());
        VelmoraApp::instance()->setGridEnabled(dialog.showGrid());
        return Result::done();
    }
};

const RegisterCommand<CmdGridSetup> registration;

} // namespace
