#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "document/CADDoc.h"
#include "editing/Join.h"
#include "forms/FieldValues.h"
#include "view/CADView.h"

#include <algorithm>

namespace {

/// In millimetres. Zoomed out further than this, ends that look connected may be anything but.
constexpr double WidestApparentGap = 1.0;
constexpr int GapDecimals = 4;

/// Joins the selected open paths where their ends meet, or closes a single one.
class CmdJoin final : public CadCommandEx {
public:
    CmdJoin() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"Join"}; }

    bool canRun(VelmoraWindow* window, CADDoc* doc, const CadCommandContext&) override
    {
        const ElementList open = openPathElements(doc->selectedElements());
        if (doc->selectedCount() == 1)
            return !open.isEmpty();
        return anyEndsMeet(open, std::max(JoinTolerance, window->designView()->pixelSize()));
    }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext&) override
    {
        const ElementList open = openPathElements(doc->selectedElements());
        if (open.isEmpty())
            return Result::error(tr("No open vectors were selected"));

        const std::optional<double> widerGap = askForApparentGap();
        const UndoActionPtr action =
            open.size() == 1 ? createCloseAction(open.first()) : createJoinAction(doc, open, widerGap);
        if (!action)
            return Result::error(tr("No vectors were close enough to join"));
        doc->pushUndo(action);
        return Result::done();
    }

    /// The size of a pixel, when it hides gaps that would stay open and the user wants those joined too.
    std::optional<double> askForApparentGap() const
    {
        const double pixel = view()->pixelSize();
        if (pixel <= JoinTolerance || pixel >= WidestApparentGap)
            return std::nullopt;

        const QString question =
            tr("Would you like to include endpoints that appear to overlap in the window?\n\n"
               "This will include gaps up to %1 %2?")
                .arg(formatDimension(pixel, doc()->displayMM(), GapDecimals), doc()->displayUnitName());
        if (!VelmoraWindow::messageBoxQuestion(tr("Join"), question, window()))
            return std::nullopt;
        return pixel;
    }
};

const RegisterCommand<CmdJoin> registration;

} // namespace
