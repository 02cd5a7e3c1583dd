/*
 * Mirrors the selected elements as one undo step, without a form, choosing the direction by the
 * name under which the command was called.
 */
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "document/CADDoc.h"
#include "editing/Transform.h"

namespace {

/// Flips the selection in place, even while another command's form is open.
class CmdMirror final : public CadCommandEx {
public:
    CmdMirror() : CadCommandEx(Mode::Immediate) {}

    std::vector<std::string> commandNames() const override { return {"MirrorVertical", "MirrorHorizontal"}; }
    bool canRun(VelmoraWindow*, CADDoc* doc, const CadCommandContext&) override { return doc->selectedCount() > 0; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context) override
    {
        if (doc->selectedCount() == 0)
            return Result::error(tr("No vectors selectd."));
        // Another command may be showing changes that have no undo step yet. Mirroring then would
        // mix with them, so it is cancelled without a message.
        if (const CadCommandEx* other = window->commandManager().activeCommand();
            other && other->hasUnrecordedChanges())
            return Result::cancelled();

        // Any name but "MirrorHorizontal" flips vertically, so a further name would need its own
        // case here.
        const Flip flip = context.name == "MirrorHorizontal" ? Flip::Horizontal : Flip::Vertical;
        doc->pushUndo(mirrorElements(doc->selectedElements(), flip));
        return Result::done();
    }
};

const RegisterCommand<CmdMirror> registration;

} // namespace
