#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "commands/file/DxfOptionsDialog.h"
#include "commands/file/ImportCommand.h"
#include "document/CADDoc.h"
#include "files/DxfReader.h"

#include <QFileInfo>

namespace {

/// Brings in a DXF drawing with the options that the user chooses. Parameter: the file.
/// "InsertDXF" is one undo step; "ImportDXF" serves to open a drawing, and leaves nothing to undo.
class CmdImportDXF final : public ImportCommand {
public:
    std::vector<std::string> commandNames() const override { return {"ImportDXF", "InsertDXF"}; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context) override
    {
        const QString path = fileToImport(context, dxfFilter());
        if (path.isEmpty())
            return noFileName();
        if (!QFileInfo::exists(path))
            return Result::error(tr("File does not exist."));

        DxfImport drawing;
        runInBackground([&] { drawing = convertDxf(readDxf(path)); }, tr("Reading File..."));
        if (!drawing.error.isEmpty())
            return Result::error(drawing.error);

        DxfOptionsDialog dialog(window, drawing, doc->displayMM());
        if (execDialog(&dialog) != QDialog::Accepted)
            return Result::cancelled();

        doc->pushUndo(importDxfAction(doc, drawing, dialog.options()));
        if (context.name != u"InsertDXF")
            doc->clearUndo();

        VelmoraApp::instance()->setLastImportFolder(path);
        window->fitViewToJob();
        return dialog.tryJoin() ? Result("Join") : Result::done();
    }
};

const RegisterCommand<CmdImportDXF> registration;

} // namespace
