/*
 * Implements the command that selects closed vectors below a size limit. The limits come from the
 * application settings, pass through the dialog and are stored again once the user accepts. The
 * selection taken at the start decides what is searched and how the result is applied.
 */
#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "commands/design/select/SelectSmallRegionsDialog.h"
#include "commands/framework/CadCommandEx.h"
#include "document/CADDoc.h"
#include "document/DocActions.h"
#include "editing/SelectionFilters.h"

#include <QSettings>

namespace {

using Limits = SelectSmallRegionsDialog::Limits;

// These names are the keys of stored settings. Renaming one makes users fall back to the default
// for that limit.
constexpr char CircumferenceKey[] = "minimumRegionCircumference";
constexpr char AreaKey[] = "minimumRegionArea";

Limits loadLimits(const Limits& defaults)
{
    const QSettings& settings = VelmoraApp::instance()->settings();
    // The defaults cover only missing keys. A stored text that is no number reads as 0, and if
    // both limits are 0 the dialog puts its defaults in place.
    return {settings.value(CircumferenceKey, defaults.circumference).toDouble(),
            settings.value(AreaKey, defaults.area).toDouble()};
}

void storeLimits(const Limits& limits)
{
    QSettings& settings = VelmoraApp::instance()->settings();
    settings.setValue(CircumferenceKey, limits.circumference);
    settings.setValue(AreaKey, limits.area);
}

/// Selects the specks that tracing and importing leave behind: within the selection if that holds a closed vector,
/// otherwise in the whole design.
class CmdSelectSmallRegions final : public CadCommandEx {
public:
    CmdSelectSmallRegions() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"SelectSmallRegions"}; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext&) override
    {
        const ElementList selection = doc->selectedElements();
        // A selection of open vectors only does not count here: the whole design is searched,
        // although the selection is not empty.
        const bool withinSelection = doc->selectedClosedCount() > 0;
        const ElementList candidates = withinSelection ? selection : doc->selectableElements();
        if (candidates.isEmpty())
            return Result::error(tr("There are no closed vectors."));

        SelectSmallRegionsDialog dialog(window, doc);
        dialog.setNoteVisible(withinSelection);
        dialog.setValues(loadLimits(SelectSmallRegionsDialog::defaultValues(doc->displayMM())));
        if (execDialog(&dialog) != QDialog::Accepted)
            return Result::done();

        const Limits limits = dialog.values();
        // Stored before the search, so the entries are remembered even when nothing is found.
        // Cancelling stores nothing.
        storeLimits(limits);
        const ElementList specks = findSmallRegions(candidates, limits.circumference, limits.area);
        // Finding nothing keeps the selection. Where there was one, its replacement becomes an
        // undo step that holds both the old and the new selection. Where there was none, the
        // result is set directly.
        if (specks.isEmpty())
            VelmoraWindow::messageBox(tr("Error"), tr("No small elements found."), window);
        else if (selection.isEmpty())
            doc->setSelection(specks);
        else
            doc->pushUndo(DocActions::setSelection(selection, specks));
        return Result::done();
    }
};

const RegisterCommand<CmdSelectSmallRegions> registration;

} // namespace
