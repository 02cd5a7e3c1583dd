/*
 * Reads a DXF drawing, joins its outlines and inserts the closed and the open polygons into the
 * document. Reading and joining both run in the background and fill local variables by reference,
 * which are looked at after runInBackground() has returned.
 */
#include "app/VelmoraApp.h"
#include "commands/file/ImportCommand.h"
#include "files/DocLoaders.h"
#include "files/DxfImport.h"
#include "files/DxfPolygons.h"
#include "files/DxfReader.h"

namespace {

/// Inserts the outlines of a DXF drawing as polygons, joined wherever their ends meet. Parameter: the file.
class CmdVectorCheck final : public ImportCommand {
public:
    std::vector<std::string> commandNames() const override { return {"VectorCheck"}; }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext& context) override
    {
        const QString path = fileToImport(context, dxfFilter());
        if (path.isEmpty())
            return noFileName();

        DxfDrawing drawing;
        DxfPolygons polygons;
        runInBackground(
            [&] {
                drawing = readDxf(path);
                polygons = joinedPolygons(drawing);
            },
            tr("Reading File..."));
        // The first message of the reader explains an empty drawing, and NoDxfGeometry stands in
        // when there is none.
        if (drawing.root.children.empty())
            return Result::error(drawing.messages.value(0, NoDxfGeometry));

        VelmoraApp::instance()->setLastImportFolder(path);
        // An insertion that reports false skips the presentation but still ends as done.
        if (DocLoaders::insertFromPolygons(doc, polygons.closed, polygons.open))
            presentImport();
        return Result::done();
    }
};

const RegisterCommand<CmdVectorCheck> registration;

} // namespace
