/*
 * Provides the modal command AddLayer, which prompts for a name and adds the layer as an undo
 * step. The layer list starts it by that name through the window's command queue, for its add
 * button as well as for the row menu.
 */
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "document/CADDoc.h"
#include "document/LayerActions.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace {

/// Asks for a name and appends a layer.
class CmdAddLayer final : public CadCommandEx {
    Q_DECLARE_TR_FUNCTIONS(CmdAddLayer)

public:
    CmdAddLayer() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"AddLayer"}; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext&) override
    {
        QInputDialog dialog(window);
        dialog.setWindowTitle(tr("Add Layer"));
        dialog.setLabelText(tr("Layer name:"));
        dialog.setTextValue(tr("New Layer"));
        // An empty name counts as cancelling, so no undo step is made.
        if (execDialog(&dialog) != QDialog::Accepted || dialog.textValue().isEmpty())
            return Result::cancelled();
        doc->pushUndo(LayerActions::CreateLayer(doc, dialog.textValue()));
        return Result::done();
    }
};

const RegisterCommand<CmdAddLayer> registration;

} // namespace
