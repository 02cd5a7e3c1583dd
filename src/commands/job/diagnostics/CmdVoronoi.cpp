/*
 * Registers a modal command that takes the closed polylines of the selection, has
 * makeVoronoiReport() work on them in the background, shows the report's text and then adds its
 * geometries to the document.
 */
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "commands/framework/CadCommandUtils.h"
#include "commands/job/diagnostics/VoronoiReport.h"
#include "document/CADDoc.h"

namespace {

/// A diagnostic: adds the medial axis of the selected closed vectors to the design, and reports on it.
class CmdVoronoi final : public CadCommandEx {
public:
    CmdVoronoi() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"Voronoi"}; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext&) override
    {
        std::vector<CPolyline2d> contours;
        CadCommandUtils::selectedClosedPolylines(doc, contours);
        if (contours.empty())
            return Result::error(tr("No closed vectors selected."));

        VoronoiReport report;
        // The lambda fills report by reference and the next line reads it, so this relies on the
        // call returning only when the work is done.
        runInBackground([&] { report = makeVoronoiReport(contours); }, tr("Calculating..."));
        VelmoraWindow::messageBox(tr("Voronoi"), report.text, window);

        // Without geometries there is no undo step, though the text has been shown.
        if (!report.geometries.empty())
            doc->pushUndo(DocActions::addGeometries(doc, report.geometries, SelectionChange::SelectAdded));
        return Result::done();
    }
};

const RegisterCommand<CmdVoronoi> registration;

} // namespace
