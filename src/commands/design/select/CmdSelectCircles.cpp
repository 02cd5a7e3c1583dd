/*
 * Implements the command that asks for two diameters and adds the circles between them to the
 * selection. The candidates are gathered before the dialog opens, so with nothing to search the
 * user is not asked at all.
 */
#include "app/VelmoraWindow.h"
#include "commands/design/select/SelectCirclesDialog.h"
#include "commands/framework/CadCommandEx.h"
#include "document/CADDoc.h"
#include "editing/SelectionFilters.h"

namespace {

struct Diameters {
    double minimum;
    double maximum;
};

// Both pairs are in millimetres, as the dialog expects. The imperial one is 1/16 inch (1.5875) and
// 1 inch (25.4), which gives round figures in a document shown in inches.
constexpr Diameters ProposedMetric{1.0, 25.0};
constexpr Diameters ProposedImperial{1.5875, 25.4};

/// Adds the circles within a range of diameters to the selection.
class CmdSelectCircles final : public CadCommandEx {
public:
    CmdSelectCircles() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"SelectCircles"}; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext&) override
    {
        const ElementList candidates = doc->selectableElements();
        if (candidates.isEmpty())
            return Result::error(tr("There are no vectors selected."));

        SelectCirclesDialog dialog(window, doc);
        const Diameters proposed = doc->displayMM() ? ProposedMetric : ProposedImperial;
        dialog.setValues(proposed.minimum, proposed.maximum);
        // Cancelling is a normal end, not an error, and leaves the selection alone.
        if (execDialog(&dialog) != QDialog::Accepted)
            return Result::done();

        const ElementList circles = findCircles(candidates, dialog.minimum(), dialog.maximum());
        if (circles.isEmpty())
            VelmoraWindow::messageBox(tr("Error"), tr("No circles found."), window);
        else
            doc->addToSelection(circles);
        return Result::done();
    }
};

// The class is local to this file, so this object is its only link to the rest of the program.
const RegisterCommand<CmdSelectCircles> registration;

} // namespace
