/*
 * Deletes one component from the relief as an undoable step. canRun() looks the id up, and
 * doRunCommand() asks it again before the removal is pushed.
 */
#include "commands/framework/CadCommandEx.h"
#include "document/CADDoc.h"
#include "document/ReliefActions.h"

namespace {

/// Removes the relief component whose id is the first parameter.
class CmdDeleteComponent : public CadCommandEx {
public:
    CmdDeleteComponent() : CadCommandEx(Mode::Immediate) {}

    std::vector<std::string> commandNames() const override { return {"DeleteModelComponent"}; }

    bool canRun(VelmoraWindow*, CADDoc* doc, const CadCommandContext& context) override
    {
        return !context.parameters.isEmpty() && doc->artDoc()->componentById(context.parameters.first());
    }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context) override
    {
        // Tested before canRun(), which answers false to a missing and to an unknown id alike, so
        // that each gets its own message.
        if (context.parameters.isEmpty())
            return Result::error(tr("No component to delete."));
        if (!canRun(window, doc, context))
            return Result::error(tr("Component could not be found."));
        doc->pushUndo(removeComponentAction(doc, context.parameters.first(), vlArtDoc::Rebuild::Now));
        return Result::done();
    }
};

const RegisterCommand<CmdDeleteComponent> registration;

} // namespace
