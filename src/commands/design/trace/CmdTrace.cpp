/*
 * Loads a picture, lets the user trace it in a dialog, and adds the resulting shapes to the
 * document as one undo step. Without a parameter the user picks a file; otherwise the first
 * parameter supplies the picture.
 */
#include "app/VelmoraWindow.h"
#include "commands/design/trace/TraceDialog.h"
#include "commands/framework/CadCommandEx.h"
#include "commands/framework/CadCommandUtils.h"
#include "document/CADDoc.h"

namespace {

/// Turns a picture into closed vectors. Its parameter, if any, is the picture's file name or its data in Base64.
class CmdTrace final : public CadCommandEx {
public:
    CmdTrace() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"Trace"}; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context) override
    {
        const QImage picture = context.parameters.isEmpty()
                                   ? CadCommandUtils::openImageFile(window)
                                   : CadCommandUtils::imageFromParameter(context.parameters.first());
        if (picture.isNull())
            return Result::error(tr("Image could not be loaded, or was not valid."));

        TraceDialog dialog(window, picture, m_settings);
        if (execDialog(&dialog) == QDialog::Accepted) {
            const ElementList elements = tracedElements(doc, dialog.shapes());
            // Adding comes before selecting, so that the selection refers to elements the document
            // already holds.
            doc->pushUndo(CadCommandUtils::addElements(elements));
            doc->setSelection(elements);
        }
        return Result::done();
    }

    // The dialog edits these in place, so a later run of this object starts with them, even after
    // Cancel.
    TraceSettings m_settings;
};

const RegisterCommand<CmdTrace> registration;

} // namespace
