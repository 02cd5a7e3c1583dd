/*
 * Builds undo steps that change the toolpath tree through the document's ToolpathManager. Each
 * maker checks the tree as it is now, and the functions it returns look toolpaths and groups up
 * again by uuid when they run, because another step may have put a different object under the same
 * uuid. Where undo needs something that only redo can learn, such as the removed objects and their
 * places, the two functions share it through a shared_ptr. Steps must therefore run in history
 * order: a recorded index fits only the tree that the step left behind.
 */
#include "document/ToolpathActions.h"

#include "document/CADDoc.h"
#include "toolpaths/ToolpathManager.h"

#include <algorithm>

namespace DocActions {

namespace {

constexpr char ErrorTitle[] = "Toolpath Error";

/// The toolpaths that an action adds, as they last were in the tree, so that redo brings back the very objects.
using HeldToolpaths = std::shared_ptr<ToolpathList>;

// The list is shared with the matching add function. A toolpath that was edited since it was added
// is another object by now, so the one taken out replaces the held one and redo inserts the newer
// state. When nothing is removed, the held pointer stays as it was.
DocumentFunction takingBack(const HeldToolpaths& held)
{
    return [held](CADDoc* document) {
        for (ToolpathPtr& toolpath : *held) {
            if (ToolpathPtr removed = document->toolpathManager()->removeToolpath(toolpath->uuid()))
                toolpath = std::move(removed);
        }
    };
}

/// The location itself if its group exists, otherwise the same index in the last group.
ToolpathLocation inExistingGroup(ToolpathManager* manager, const ToolpathLocation& location)
{
    // For location {A, 2} with group A gone and B the last group, this gives {B, 2}. The tree must
    // have at least one group, as the last one is used without a check.
    return manager->groupByUuid(location.groupUuid) ? location
                                                    : ToolpathLocation{manager->lastGroup()->uuid(), location.index};
}

DocumentFunction replacingBy(const ToolpathPtr& toolpath)
{
    return [toolpath](CADDoc* document) { document->toolpathManager()->replaceToolpath(toolpath); };
}

DocumentFunction enablingToolpath(const QString& uuid, bool enabled)
{
    // The uuid is captured and not the toolpath, so the flag goes to the object that the tree
    // holds when the step runs.
    return [=](CADDoc* document) {
        ToolpathManager* manager = document->toolpathManager();
        if (const IToolpath* toolpath = manager->toolpathByUuid(uuid))
            manager->setToolpathEnabled(toolpath, enabled);
        else
            document->reportError(ErrorTitle, "Couldn't find a toolpath to enable or disable it.");
    };
}

DocumentFunction movingGroup(const QString& uuid, int index)
{
    return [=](CADDoc* document) { document->toolpathManager()->moveGroup(uuid, index); };
}

DocumentFunction addingGroup(const ToolpathGroupPtr& group, int index)
{
    return [=](CADDoc* document) { document->toolpathManager()->addToolpathGroup(group, index); };
}

DocumentFunction removingGroup(const QString& uuid)
{
    return [=](CADDoc* document) { document->toolpathManager()->removeGroup(uuid); };
}

/// Runs `step` on the group with that uuid, or reports that the group is not there to do `purpose` to it.
DocumentFunction withGroup(const QString& uuid, const QString& purpose,
                           const std::function<void(ToolpathManager*, const ToolpathGroupPtr&)>& step)
{
    // The group is looked up on every run, and `step` gets a group that is never null. On failure
    // only the error is reported; the action still counts as applied or reverted.
    return [=](CADDoc* document) {
        if (const ToolpathGroupPtr group = document->toolpathManager()->groupByUuid(uuid))
            step(document->toolpathManager(), group);
        else
            document->reportError(ErrorTitle, QString("Couldn't find a toolpath group to %1 it.").arg(purpose));
    };
}

DocumentFunction renamingGroup(const QString& uuid, const QString& name)
{
    return withGroup(uuid, "rename", [name](ToolpathManager*, const ToolpathGroupPtr& group) { group->setName(name); });
}

// What it takes to put a removed toolpath back: the object and the place it had just before its
// own removal.
struct Removed {
    ToolpathPtr toolpath;
    ToolpathLocation location;
};

/// Returns the toolpaths in an order in which inserting them at their locations restores the tree.
std::vector<Removed> removeToolpaths(ToolpathManager* manager, const QStringList& uuids)
{
    std::vector<Removed> removed;
    for (const QString& uuid : uuids) {
        // The location has to be read before the removal, while the toolpath still has one. A uuid
        // that removes nothing leaves no entry.
        const ToolpathLocation location = manager->toolpathLocation(uuid);
        if (const ToolpathPtr toolpath = manager->removeToolpath(uuid))
            removed.push_back({toolpath, location});
    }
    // Each index counts what was left after the earlier removals. Removing A and then B from [A,
    // B, C] records 0 for both; putting B back at 0 gives [B, C], and A at 0 then gives [A, B, C].
    // In the order of removal the result would be [B, A, C].
    std::ranges::reverse(removed);
    return removed;
}

} // namespace

UndoActionPtr createAddToolpathAction(const CADDoc*, const ToolpathList& toolpaths, const QString& groupUuid)
{
    // Redo and undo share this one list, so redo inserts whatever objects the last undo took out.
    // None of the toolpaths may be null.
    const HeldToolpaths held = std::make_shared<ToolpathList>(toolpaths);
    const auto add = [held, groupUuid](CADDoc* document) {
        ToolpathManager* manager = document->toolpathManager();
        // The group is chosen on each redo, as it may have come or gone since the action was made.
        // Only its uuid is given, so the index keeps its default.
        const ToolpathLocation end = inExistingGroup(manager, {groupUuid});
        for (const ToolpathPtr& toolpath : std::as_const(*held)) {
            // A toolpath that is in the tree already is passed over, so that its uuid does not
            // occur twice.
            if (!manager->findToolpath(toolpath->uuid()))
                manager->insertToolpath(toolpath, end);
        }
    };
    return CreateUndoRedo("Add Toolpath", add, takingBack(held));
}

UndoActionPtr createAddToolpathAction(const CADDoc* doc, const ToolpathPtr& toolpath, const QString& groupUuid)
{
    // This decides between two kinds of action. A toolpath outside the tree gets one whose push
    // inserts it; one inside gets an action that starts as applied, so pushing it does not insert
    // the toolpath again.
    const ToolpathLocation present = doc->toolpathManager()->toolpathLocation(toolpath->uuid());
    if (!present.isValid())
        return createAddToolpathAction(doc, ToolpathList{toolpath}, groupUuid);

    const HeldToolpaths held = std::make_shared<ToolpathList>(1, toolpath);
    const auto add = [held, present](CADDoc* document) {
        ToolpathManager* manager = document->toolpathManager();
        // First runs after an undo, and uses the place the toolpath had when the action was made.
        // If that group has gone by then, the index is applied to the last group.
        manager->insertToolpath(held->first(), inExistingGroup(manager, present));
    };
    return CreateUndoRedoDone("Add Toolpath", add, takingBack(held));
}

UndoActionPtr insertToolpathAction(const CADDoc*, const ToolpathPtr& toolpath, const ToolpathLocation& location)
{
    if (!toolpath || !location.isValid())
        return nullptr;
    // Unlike the add actions, this one uses the location exactly as given, with no move to the
    // last group.
    const HeldToolpaths held = std::make_shared<ToolpathList>(1, toolpath);
    const auto insert = [=](CADDoc* document) { document->toolpathManager()->insertToolpath(held->first(), location); };
    return CreateUndoRedo("Add Toolpath", insert, takingBack(held));
}

UndoActionPtr editToolpathAction(const QString& name, const ToolpathPtr& old, const ToolpathPtr& now)
{
    // Equal hashes mean that the dialog or command left the settings as they were, so the history
    // gets no empty step.
    if (!old || !now || old->jsonHash() == now->jsonHash())
        return nullptr;
    return CreateUndoRedoDone(name, replacingBy(now), replacingBy(old));
}

UndoActionPtr addElementsToToolpaths(const ElementList& elements, const ToolpathList& toolpaths)
{
    QStringList uuids = toolpathUuids(toolpaths);
    // A uuid listed twice would be saved twice: first the original, then its extended copy. Undo
    // puts the saved ones back in order, so the copy would win and the elements would stay.
    uuids.removeDuplicates();
    const auto saved = std::make_shared<ToolpathList>();
    return CreateUndoRedo(
        "Add Vectors to Toolpaths",
        [=](CADDoc* document) {
            // Every redo saves afresh; otherwise a second one would add to the objects of the
            // first.
            saved->clear();
            for (const QString& uuid : uuids) {
                const ToolpathPtr stored = document->toolpathManager()->findToolpath(uuid);
                if (!stored)
                    continue;
                saved->append(stored);
                // The elements go to a copy, which leaves the stored object unchanged for undo to
                // put back. Toolpaths that have left the tree are skipped and not saved.
                const std::shared_ptr<IToolpath> extended = stored->copy();
                extended->appendElements(elements);
                document->toolpathManager()->replaceToolpath(extended);
            }
        },
        [saved](CADDoc* document) {
            for (const ToolpathPtr& toolpath : std::as_const(*saved))
                document->toolpathManager()->replaceToolpath(toolpath);
        });
}

UndoActionPtr removeToolpathsAction(const CADDoc* doc, const ToolpathList& toolpaths)
{
    QStringList uuids;
    for (const ToolpathPtr& toolpath : toolpaths) {
        // Null entries and toolpaths outside the tree are dropped here, so a list of nothing else
        // gives null and no empty step.
        if (toolpath && doc->toolpathManager()->findToolpath(toolpath->uuid()))
            uuids.append(toolpath->uuid());
    }
    uuids.removeDuplicates();
    if (uuids.isEmpty())
        return nullptr;

    // Filled by each redo and read by the undo after it, so the places are those of the latest
    // removal and not those at the time the action was made.
    const auto removed = std::make_shared<std::vector<Removed>>();
    return CreateUndoRedo(
        "Delete Toolpath", [=](CADDoc* document) { *removed = removeToolpaths(document->toolpathManager(), uuids); },
        [removed](CADDoc* document) {
            // The list is already in the order for inserting. The flag is set after the insertion,
            // because joining a group can change it, and it is left alone when the insertion
            // fails.
            ToolpathManager* manager = document->toolpathManager();
            for (const auto& [toolpath, location] : *removed) {
                // The user may have enabled this one toolpath of a disabled group.
                if (manager->insertToolpath(toolpath, location))
                    manager->setToolpathEnabled(toolpath.get(), toolpath->isEnabled());
            }
        });
}

UndoActionPtr moveToolpathAction(const CADDoc* doc, const QString& uuid, const ToolpathLocation& target)
{
    const ToolpathPtr toolpath = doc->toolpathManager()->findToolpath(uuid);
    if (!toolpath || !target.isValid())
        return nullptr;
    // Taken before the move, as are the toolpath and its flag, because undo needs all three as
    // they were.
    const ToolpathLocation source = doc->toolpathManager()->toolpathLocation(uuid);
    return CreateUndoRedo(
        "Move Toolpath", [=](CADDoc* document) { document->toolpathManager()->moveToolpath(uuid, target); },
        [=](CADDoc* document) {
            // A move into a disabled group has disabled the toolpath.
            if (document->toolpathManager()->moveToolpath(uuid, source))
                document->toolpathManager()->setToolpathEnabled(toolpath.get(), toolpath->isEnabled());
        });
}

UndoActionPtr setToolpathEnabledAction(const CADDoc* doc, const QString& uuid, bool enabled)
{
    const ToolpathPtr toolpath = doc->toolpathManager()->findToolpath(uuid);
    // Since the flag differs from `enabled` here, undo can simply set the opposite value.
    if (!toolpath || toolpath->isEnabled() == enabled)
        return nullptr;
    return CreateUndoRedo(enabled ? "Enable Toolpath" : "Disable Toolpath", enablingToolpath(uuid, enabled),
                          enablingToolpath(uuid, !enabled));
}

UndoActionPtr addToolpathGroupAction(const CADDoc* doc, const QString& name)
{
    // The group is made once, and redo adds this same object. Its uuid thus survives undo and
    // redo, and later steps that name the uuid still find the group.
    const ToolpathGroupPtr group = doc->toolpathManager()->makeGroup(name);
    return CreateUndoRedo("Create Toolpath Group", addingGroup(group, -1), removingGroup(group->uuid()));
}

UndoActionPtr removeToolpathGroupAction(const CADDoc* doc, const QString& uuid)
{
    const ToolpathGroupPtr group = doc->toolpathManager()->groupByUuid(uuid);
    if (!group)
        return nullptr;
    // Undo adds only the group object, and so relies on it to bring its own toolpaths along. Its
    // index is read now, while the group is still in the tree.
    const UndoActionPtr groupRemoval = CreateUndoRedo("Delete Toolpath Group", removingGroup(uuid),
                                                      addingGroup(group, doc->toolpathManager()->groupIndex(group)));

    ToolpathList partners;
    for (const ToolpathPtr& toolpath : group->toolpathList()) {
        const ToolpathPtr partner = toolpath->getLinked();
        // A partner within the group leaves and returns with it; listed here as well, it would be
        // taken out separately beforehand.
        if (partner && !group->contains(partner.get()))
            partners.append(partner);
    }
    const UndoActionPtr partnerRemoval = removeToolpathsAction(doc, partners);
    // Partners go first and the group second; undo brings the group back and then the partners.
    // Without partners elsewhere the removal action is null, which a combined step cannot hold.
    return partnerRemoval ? CreateUndo(groupRemoval->name, partnerRemoval, groupRemoval) : groupRemoval;
}

UndoActionPtr moveToolpathGroupAction(const CADDoc* doc, const QString& uuid, int target)
{
    const ToolpathManager* manager = doc->toolpathManager();
    const int source = manager->groupIndex(manager->groupByUuid(uuid));
    // With three groups the targets run from 0 to 2. A move from 0 to 2 is undone by a move to 0.
    if (source < 0 || target < 0 || target >= manager->groups().size() || target == source)
        return nullptr;
    return CreateUndoRedo("Move Toolpath Group", movingGroup(uuid, target), movingGroup(uuid, source));
}

UndoActionPtr renameToolpathGroupAction(const CADDoc* doc, const QString& uuid, const QString& name)
{
    const ToolpathGroupPtr group = doc->toolpathManager()->groupByUuid(uuid);
    if (!group || group->name() == name)
        return nullptr;
    // The old name is read now, not when undo runs, as the group will have the new one by then.
    return CreateUndoRedo("Rename Toolpath Group", renamingGroup(uuid, name), renamingGroup(uuid, group->name()));
}

UndoActionPtr setToolpathGroupEnabledAction(const CADDoc* doc, const QString& uuid, bool enabled)
{
    const ToolpathGroupPtr present = doc->toolpathManager()->groupByUuid(uuid);
    if (!present || present->isEnabled() == enabled)
        return nullptr;

    // Redo stores the group's toolpaths before it switches the group, and undo reads their flags
    // from there. A repeated redo stores them again.
    const auto before = std::make_shared<ToolpathList>();
    const auto redo = [=](ToolpathManager* manager, const ToolpathGroupPtr& group) {
        *before = group->toolpathList();
        manager->setGroupEnabled(group, enabled);
    };
    const auto undo = [=](ToolpathManager* manager, const ToolpathGroupPtr& group) {
        // Only the group's own flag is turned back here, and the toolpaths follow one by one. If A
        // was enabled and B disabled before the group was disabled, undo enables the group and A
        // but leaves B disabled; switching through the manager would treat both alike.
        group->setEnabled(!enabled);
        for (const ToolpathPtr& toolpath : std::as_const(*before))
            manager->setToolpathEnabled(toolpath.get(), toolpath->isEnabled());
    };
    return CreateUndoRedo(enabled ? "Enable Toolpath Group" : "Disable Toolpath Group",
                          withGroup(uuid, "enable or disable", redo), withGroup(uuid, "enable or disable", undo));
}

} // namespace DocActions
