// The commands that act on a toolpath or a group of the tree. Each takes its uuid as the first parameter.

#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "commands/toolpath/tab/DuplicateToolpathDialog.h"
#include "document/CADDoc.h"
#include "document/ToolpathActions.h"
#include "toolpaths/ToolpathManager.h"
#include "toolpaths/ToolpathTypes.h"
#include "toolpaths/kinds/AdvancedVCarveToolpath.h"

#include <QInputDialog>

namespace {

/// Finds the toolpath or group that a request names, or fails with the command's own words.
template <class TargetPtr, TargetPtr (ToolpathManager::*find)(const QString&) const>
class TreeCommand : public CadCommandEx {
public:
    // Uses the same lookup as doRunCommand, so a request without a parameter, or with a uuid that
    // finds nothing, is refused here by the same test that would make it fail there.
    bool canRun(VelmoraWindow*, CADDoc* doc, const CadCommandContext& context) final
    {
        return targetOf(doc, context) != nullptr;
    }

protected:
    // Only the pointers are kept, so the texts have to outlive the command; the string literals
    // that the subclasses pass do.
    TreeCommand(Mode mode, const char* noneGiven, const char* notFound)
        : CadCommandEx(mode), m_noneGiven(noneGiven), m_notFound(notFound)
    {
    }

    // The target is never null here, as doRunCommand calls this only after a successful lookup.
    virtual Result runOn(const TargetPtr& target, const CadCommandContext& context) = 0;

private:
    static TargetPtr targetOf(const CADDoc* doc, const CadCommandContext& context)
    {
        // `find` is the member function given as template argument, which lets one body serve both
        // toolpaths and groups. The empty list is tested first because first() needs at least one
        // element.
        return context.parameters.isEmpty() ? nullptr : (doc->toolpathManager()->*find)(context.parameters.first());
    }

    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext& context) final
    {
        if (const TargetPtr target = targetOf(doc, context))
            return runOn(target, context);
        // The lookup gives null for both failures, so the parameters are looked at again to tell a
        // missing uuid from an unknown one.
        return Result::error(context.parameters.isEmpty() ? m_noneGiven : m_notFound);
    }

    const char* m_noneGiven;
    const char* m_notFound;
};

using OnToolpath = TreeCommand<ToolpathPtr, &ToolpathManager::findToolpath>;
using OnGroup = TreeCommand<ToolpathGroupPtr, &ToolpathManager::groupByUuid>;

/// Hands the toolpath on to the command of its kind.
class CmdEditToolpath final : public OnToolpath {
public:
    CmdEditToolpath() : OnToolpath(Mode::Immediate, "No toolpath ID given to edit.", "Could not find toolpath to edit.")
    {
    }
    std::vector<std::string> commandNames() const override { return {"EditToolpath"}; }

private:
    Result runOn(const ToolpathPtr& toolpath, const CadCommandContext&) override
    {
        if (const ToolpathTypeEntry* kind = findToolpathType(toolpath->typeId()))
            return Result(kind->commandName, {toolpath->uuid()});
        return Result::error(tr("Toolpath command could not be found."));
    }
};

/// A V-carving takes its pocket part with it, but not the other way round.
class CmdDeleteToolpath final : public OnToolpath {
public:
    CmdDeleteToolpath() : OnToolpath(Mode::Immediate, "No toolpath given.", "Could not find toolpath.") {}
    std::vector<std::string> commandNames() const override { return {"DeleteToolpath"}; }

private:
    Result runOn(const ToolpathPtr& toolpath, const CadCommandContext&) override
    {
        ToolpathList doomed{toolpath};
        const auto* carving = dynamic_cast<const AdvancedVCarveToolpath*>(toolpath.get());
        // Deleting the vee part of a linked pair gives a list of two. Deleting the pocket part, a
        // toolpath of another kind, or a vee part whose getLinked is null gives a list of one.
        if (carving && carving->linkType() == VCarveLinkType::VeePart) {
            if (const ToolpathPtr pocketPart = carving->getLinked())
                doomed.append(pocketPart);
        }
        // Both parts go into one action, so a single undo step covers the pair.
        doc()->pushUndo(DocActions::removeToolpathsAction(doc(), doomed));
        return Result::done();
    }
};

class CmdDuplicateToolpath final : public OnToolpath {
public:
    CmdDuplicateToolpath() : OnToolpath(Mode::Immediate, "No toolpath given", "Could not find toolpath.") {}
    std::vector<std::string> commandNames() const override { return {"DuplicateToolpath"}; }

private:
    Result runOn(const ToolpathPtr& toolpath, const CadCommandContext&) override
    {
        // Serves as the tick and as the enabled state. Without a selection the box is both clear
        // and grey, so useSelectedVectors cannot come back true with nothing selected.
        const bool hasSelection = doc()->selectedCount() > 0;
        DuplicateToolpathDialog dialog(window());
        dialog.setValues(toolpath->name(), hasSelection);
        dialog.setUseSelectedEnabled(hasSelection);
        if (execDialog(&dialog) != QDialog::Accepted)
            return Result::done();

        ToolpathList copies;
        // duplicate() gives a list, and everything in it gets the same name and vectors from the
        // one dialog. The changes are made to a further copy of each entry, not to the entry
        // itself.
        for (const ToolpathPtr& duplicate : toolpath->duplicate()) {
            const std::shared_ptr<IToolpath> copy = duplicate->copy();
            // An empty name in the dialog means no renaming: the copy keeps the name it came with.
            if (!dialog.toolpathName().isEmpty())
                copy->setName(dialog.toolpathName());
            if (dialog.useSelectedVectors())
                doc()->setToolpathElementsToSelection(*copy);
            copies.append(copy);
        }
        // One action adds all the copies, so they form a single undo step.
        doc()->pushUndo(DocActions::createAddToolpathAction(doc(), copies, {}));
        return Result::done();
    }
};

class CmdDeleteToolpathGroup final : public OnGroup {
public:
    CmdDeleteToolpathGroup() : OnGroup(Mode::Immediate, "No toolpath group given.", "Toolpath group could not be found")
    {
    }
    std::vector<std::string> commandNames() const override { return {"DeleteToolpathGroup"}; }

private:
    Result runOn(const ToolpathGroupPtr& group, const CadCommandContext&) override
    {
        // The action is given the uuid, not the group object that the lookup found.
        doc()->pushUndo(DocActions::removeToolpathGroupAction(doc(), group->uuid()));
        return Result::done();
    }
};

/// A second parameter gives the new name, which is otherwise asked for.
class CmdRenameToolpathGroup final : public OnGroup {
public:
    CmdRenameToolpathGroup()
        : OnGroup(Mode::Modal, "No toolpath group ID provided.", "Could not find toolpath group to rename.")
    {
    }
    std::vector<std::string> commandNames() const override { return {"RenameToolpathGroup"}; }

private:
    Result runOn(const ToolpathGroupPtr& group, const CadCommandContext& context) override
    {
        // A request with a uuid and "Roughing" renames without a dialog; one with the uuid alone
        // opens it with the old name filled in.
        const bool nameGiven = context.parameters.size() > 1;
        const QString newName = nameGiven ? context.parameters.at(1) : askForName(group->name());
        // Only an empty answer from the dialog counts as cancelled, and that includes OK on a
        // blank field. An empty name given as the second parameter goes through to the action.
        if (!nameGiven && newName.isEmpty())
            return Result::cancelled();
        doc()->pushUndo(DocActions::renameToolpathGroupAction(doc(), group->uuid(), newName));
        return Result::done();
    }

    /// Empty when cancelled.
    QString askForName(const QString& oldName)
    {
        QInputDialog dialog(window());
        dialog.setWindowTitle(tr("Rename Toolpath Group"));
        dialog.setLabelText(tr("Name: "));
        dialog.setTextValue(oldName);
        return execDialog(&dialog) == QDialog::Accepted ? dialog.textValue() : QString();
    }
};

// The classes are out of reach of other files, which go by command name, as the toolpath pane does
// when it queues "EditToolpath". These objects are constructed at start-up, and each new command
// class here needs one of its own.
const RegisterCommand<CmdEditToolpath> editRegistration;
const RegisterCommand<CmdDeleteToolpath> deleteRegistration;
const RegisterCommand<CmdDuplicateToolpath> duplicateRegistration;
const RegisterCommand<CmdDeleteToolpathGroup> deleteGroupRegistration;
const RegisterCommand<CmdRenameToolpathGroup> renameGroupRegistration;

} // namespace
