/*
 * Runs the dialog for a V-carving and records the outcome as one undo step over one or two
 * toolpaths: the vee part, and an optional pocket part linked to it. The dialog works on an object
 * apart from the stored one: the fresh toolpath in create(), a copy in edit(). Whichever part is
 * opened for editing, edit() goes back to the vee part, and storeEdit() works out from the
 * accepted settings whether the pocket part is inserted, updated, removed or left absent. Nothing
 * is stored and no undo step is pushed until the dialog is accepted.
 */
#include "app/VelmoraApp.h"
#include "app/VelmoraWindow.h"
#include "commands/toolpath/controls/ToolValues.h"
#include "commands/toolpath/forms/AdvancedVCarveDialog.h"
#include "commands/toolpath/kinds/ToolpathCommand.h"
#include "document/CADDoc.h"
#include "toolpaths/ToolpathManager.h"
#include "toolpaths/kinds/AdvancedVCarveToolpath.h"

#include <QScopeGuard>

namespace {

using CarvingPtr = std::shared_ptr<AdvancedVCarveToolpath>;

// The cast is unchecked, so the argument has to be a V-carving. Here it is a toolpath whose type
// id was checked, or the one linked to it.
CarvingPtr copyOf(const ToolpathPtr& carving)
{
    return std::static_pointer_cast<AdvancedVCarveToolpath>(carving->copy());
}

/// Creates and edits V-carvings, whose vee part and pocket part change together in one undo step. Unlike the other
/// kinds, a new one enters the document only when its dialog is accepted.
class CmdAdvancedVCarveToolpath final : public ToolpathCommand {
public:
    CmdAdvancedVCarveToolpath()
        : ToolpathCommand({.typeId = "advanced_vcarve_toolpath",
                           .features = CadCommandUtils::Features::ClosedOnly,
                           .editUndoName = "Edit VCarve",
                           .nothingPickedError = tr("No closed vectors selected"),
                           .notFoundError = tr("Toolpath not found for edit")})
    {
    }

private:
    static Result noPocketPart() { return Result::error(tr("Could not create the V-Carve pocket toolpath.")); }

    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context) override
    {
        // The suspension spans picking, dialog and storing. The guard lifts it on each way out,
        // also after a cancel or an error.
        manager().suspendRebuild();
        const auto resume = qScopeGuard([this] { manager().resumeRebuild(); });
        return ToolpathCommand::doRunCommand(window, doc, context);
    }

    Result create(const std::shared_ptr<IToolpath>& toolpath) override
    {
        VelmoraApp* app = VelmoraApp::instance();
        const CarvingPtr vee = std::static_pointer_cast<AdvancedVCarveToolpath>(toolpath);
        // The pocket starts switched off, so a new carving gets a pocket part only if the dialog
        // switches it on.
        vee->setPocketEnabled(false);
        vee->setPocketToolSettings(withSlotStartValues(vee->pocketToolSettings(), app->lastTool()));
        vee->setToolSettings(withSlotStartValues(vee->toolSettings(), app->lastVeeTool()));

        AdvancedVCarveDialog dialog(window(), doc(), vee.get());
        if (execDialog(&dialog) != QDialog::Accepted)
            return Result::cancelled();

        // The order in this list follows pocketFirst(): inserting at 0 gives pocket, vee, and
        // inserting at 1 gives vee, pocket. If the pocket part can't be made, the return comes
        // before the undo step, and the vee part isn't added either.
        ToolpathList parts{vee};
        if (vee->pocketEnabled()) {
            const CarvingPtr pocket = vee->createPocketOp();
            if (!pocket)
                return noPocketPart();
            pocket->setEnabled(true);
            parts.insert(vee->pocketFirst() ? 0 : 1, pocket);
        }
        doc()->pushUndo(DocActions::createAddToolpathAction(doc(), parts, manager().lastGroup()->uuid()));
        app->setLastCutDepth(vee->endDepth());
        return Result::done();
    }

    Result edit(const ToolpathPtr& stored) override
    {
        const bool isPocketPart =
            static_cast<const AdvancedVCarveToolpath&>(*stored).linkType() == VCarveLinkType::PocketPart;
        // A pocket part is edited through its vee part, which holds the settings of both. Without
        // that partner there is nothing to open the dialog on.
        const ToolpathPtr oldVee = isPocketPart ? stored->getLinked() : stored;
        if (!oldVee)
            return Result::error(tr("Orphaned V-Carve Pocket"));
        const ToolpathPtr oldPocket = oldVee->getLinked();

        // The copy takes the changes, so a cancel needs no rollback and oldVee can serve as the
        // "before" state of the undo step.
        const CarvingPtr vee = copyOf(oldVee);
        AdvancedVCarveDialog dialog(window(), doc(), vee.get());
        dialog.hidePocketOptions();
        if (!oldPocket)
            dialog.hidePocketTool();
        return execDialog(&dialog) == QDialog::Accepted ? storeEdit(vee, oldVee, oldPocket) : Result::cancelled();
    }

    Result storeEdit(const CarvingPtr& vee, const ToolpathPtr& oldVee, const ToolpathPtr& oldPocket)
    {
        // Making the pocket part links the vee part to it, which has to happen before that is shared.
        CarvingPtr newPocket;
        if (vee->pocketEnabled() && !oldPocket) {
            newPocket = vee->createPocketOp();
            if (!newPocket)
                return noPocketPart();
        }
        const ToolpathPtr storedVee = manager().replaceToolpath(vee);
        if (!storedVee)
            return Result::error(tr("Could not update the V-Carve toolpath."));

        // The pocket part has four cases: enabled but not there yet, it is inserted; there and
        // enabled, updated; there but switched off, removed; neither, the vee step stands alone.
        QList<UndoActionPtr> steps{DocActions::editToolpathAction(traits().editUndoName, oldVee, storedVee)};
        if (newPocket)
            steps.append(insertPocketPart(newPocket, *vee));
        else if (oldPocket)
            steps.append(updatePocketPart(oldPocket, *vee));
        // A step that came back null is dropped. If none is left, no undo step is pushed, but the
        // command still ends as done and the cut depth is remembered.
        steps.removeAll(nullptr);
        if (!steps.isEmpty())
            doc()->pushUndo(CreateUndo(traits().editUndoName, steps));
        VelmoraApp::instance()->setLastCutDepth(vee->endDepth());
        return Result::done();
    }

    UndoActionPtr insertPocketPart(const ToolpathPtr& pocket, const AdvancedVCarveToolpath& vee) const
    {
        // With the vee part at index 3, a pocket that is cut first goes in at 3, and one that is
        // cut second at 4.
        ToolpathLocation location = manager().toolpathLocation(vee.uuid());
        if (!vee.pocketFirst())
            ++location.index;
        return DocActions::insertToolpathAction(doc(), pocket, location);
    }

    UndoActionPtr updatePocketPart(const ToolpathPtr& oldPocket, const AdvancedVCarveToolpath& vee)
    {
        if (!vee.pocketEnabled())
            return DocActions::removeToolpathsAction(doc(), {oldPocket});
        // The pocket part takes its settings from the accepted vee part, on a copy, so that
        // oldPocket stays unchanged for undo.
        const CarvingPtr pocket = copyOf(oldPocket);
        pocket->copySettingsFrom(vee);
        return DocActions::editToolpathAction(traits().editUndoName, oldPocket, manager().replaceToolpath(pocket));
    }
};

const RegisterCommand<CmdAdvancedVCarveToolpath> registration;

} // namespace
