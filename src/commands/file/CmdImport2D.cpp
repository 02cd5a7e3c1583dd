/*
 * Brings a vector file into the current design. DXF files are handed on to another command, while
 * others are loaded through DocLoaders, whose result is shown to the user before the command
 * decides between an error and presenting the import.
 */
#include "app/LoadReport.h"
#include "app/VelmoraApp.h"
#include "commands/file/ImportCommand.h"
#include "files/DocLoaders.h"

#include <QDir>

namespace {

/// Adds an SVG, DXF or native file to the design. Parameter: the file.
class CmdImport2D final : public ImportCommand {
public:
    std::vector<std::string> commandNames() const override { return {"Import2d"}; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context) override
    {
        const QString path = fileToImport(
            context,
            tr("Vector files (*.dxf *svg *.vld);;DXF Files (*.dxf);;SVG files (*.svg);;Velmora files (*.vld)"));
        if (path.isEmpty())
            return noFileName();
        // Case is ignored, so "PART.DXF" also goes to InsertDXF, with the path as its parameter.
        if (path.endsWith("dxf", Qt::CaseInsensitive))
            return Result("InsertDXF", {path});

        const DocLoaders::LoadResult result = DocLoaders::importFile(doc, path);
        const bool imported = showLoadResult(window, result);
        // This is asked after the result has been shown and before the application object is used.
        if (isProgramClosing())
            return Result::cancelled();
        // The folder is remembered even when the import failed.
        VelmoraApp::instance()->setLastImportFolder(path);
        if (!imported) {
            const QStringList failure{tr("Could not import file: %1").arg(QDir::toNativeSeparators(path))};
            return Result::error((failure + result.warnings).join("\n\n"));
        }

        presentImport();
        return Result::done();
    }
};

const RegisterCommand<CmdImport2D> registration;

} // namespace
