/*
 * Puts a text on an arc in one step, with no form or dragging. It checks that exactly one element
 * is selected and that it is a text, asks about a missing font, and only then records the new
 * geometry as an undo action. Each early return leaves the document as it was.
 */
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "commands/framework/CadCommandUtils.h"
#include "document/CADDoc.h"
#include "elements/TextGeometry.h"

namespace {

constexpr TextArc StartingArc{.center = {0.0, -50.0}, .radius = 25.4, .enabled = true};

/// Bends the selected text along an arc, which the text command can then adjust.
class CmdTextArc final : public CadCommandEx {
public:
    CmdTextArc() : CadCommandEx(Mode::Edit) {}

    std::vector<std::string> commandNames() const override { return {"TextArc"}; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext&) override
    {
        const ElementList selection = doc->selectedElements();
        if (selection.isEmpty())
            return Result::error(tr("No vectors selected."));
        if (selection.size() > 1)
            return Result::error(tr("Only one vector can be selected."));

        // Held in a local because `text` points into this geometry and is still needed after the
        // font question.
        const ElementGeometryPtr geometry = selection.first()->geometry();
        const TextGeometry* text = asTextGeometry(geometry);
        if (!text)
            return Result::error(tr("No text objects selected"));
        if (!CadCommandUtils::confirmMissingFont(window, *text))
            return Result::cancelled();

        // Nothing here looks at the arc the text may already have.
        doc->pushUndo(createReplaceGeometryAction(selection.first(), text->withArc(StartingArc)));
        return Result::done();
    }
};

const RegisterCommand<CmdTextArc> registration;

} // namespace
