/*
 * Serves two command names with one class, which tells them apart by the name in the context and
 * pushes one undo step for either.
 */
#include "commands/framework/CadCommandEx.h"
#include "document/CADDoc.h"
#include "editing/Grouping.h"

#include <algorithm>

namespace {

/// Makes one group of the selection, or dissolves its outermost groups.
class CmdGroup final : public CadCommandEx {
public:
    CmdGroup() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"Group", "Ungroup"}; }

    bool canRun(VelmoraWindow*, CADDoc* doc, const CadCommandContext& context) override
    {
        const ElementList selection = doc->selectedElements();
        // Grouping judges the selection as a whole, while ungrouping needs just one grouped
        // element in it. Whatever is not "Group" counts as ungrouping, here and in doRunCommand().
        return context.name == "Group" ? canGroup(selection) : std::ranges::any_of(selection, isGrouped);
    }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext& context) override
    {
        const ElementList selection = doc->selectedElements();
        doc->pushUndo(context.name == "Group" ? groupElements(selection) : ungroupElements(selection));
        return Result::done();
    }
};

const RegisterCommand<CmdGroup> registration;

} // namespace
