/*
 * Implements one command under two names, which differ only in where open vectors are looked for:
 * the whole design or the present selection. The result replaces the selection, while both error
 * cases leave it as it was.
 */
#include "commands/framework/CadCommandEx.h"
#include "document/CADDoc.h"
#include "editing/SelectionFilters.h"

namespace {

/// Selects the open vectors of the design, or of the present selection.
class CmdSelectOpenVectors final : public CadCommandEx {
public:
    CmdSelectOpenVectors() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override
    {
        return {"SelectOpenVectors", "SelectOpenVectorsFromCurrent"};
    }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext& context) override
    {
        // The name must match the one listed in commandNames. Any other name falls through to the
        // whole design.
        const ElementList candidates =
            context.name == "SelectOpenVectorsFromCurrent" ? doc->selectedElements() : doc->selectableElements();
        if (candidates.isEmpty())
            return Result::error(tr("There are no selected vectors."));

        const ElementList open = findOpenVectors(candidates);
        if (open.isEmpty())
            return Result::error(tr("No open vectors found."));
        doc->setSelection(open);
        return Result::done();
    }
};

const RegisterCommand<CmdSelectOpenVectors> registration;

} // namespace
