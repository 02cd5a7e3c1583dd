// The edits of the toolpath tree.

#include "toolpaths/ToolpathManager.h"

#include "toolpaths/ToolpathModel.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

/// The toolpath itself when it has that flag already, otherwise a copy.
ToolpathPtr withEnabled(const ToolpathPtr& toolpath, bool enabled)
{
    // A toolpath whose flag already fits comes back as the same object, so callers can't count on
    // getting a new one.
    if (toolpath->isEnabled() == enabled)
        return toolpath;
    // The flag is set on the copy, so whoever still holds the original, such as a running job,
    // sees no change.
    const std::shared_ptr<IToolpath> switched = toolpath->copy();
    switched->setEnabled(enabled);
    return switched;
}

} // namespace

ToolpathGroupPtr ToolpathManager::makeGroup(const QString& name) const
{
    const ToolpathGroupPtr group = ToolpathGroup::create(m_document);
    // The number is the count of groups in the model plus one: with two groups, the next is "Group
    // 3". The new group isn't in the model yet, so a second call before it is inserted gives the
    // same name.
    group->setName(name.isEmpty() ? QString("Group %1").arg(m_model->groupCount() + 1) : name);
    return group;
}

ToolpathGroupPtr ToolpathManager::addGroup(const QString& name)
{
    const ToolpathGroupPtr group = makeGroup(name);
    appendGroup(group);
    return group;
}

ToolpathGroupPtr ToolpathManager::lastGroup()
{
    // last() must not be called on an empty list, so an empty tree goes through addGroup() first.
    // This lookup can therefore change the document.
    return m_model->groupCount() == 0 ? addGroup() : m_model->groups().last();
}

// Each connect here is undone by group->disconnect(this) in removeGroup() and clear(). A new way
// out of the tree needs the same, or a group that is put back would forward its signals twice.
void ToolpathManager::insertGroup(const ToolpathGroupPtr& group, int index)
{
    m_model->insertGroup(group, index);
    connect(group.get(), &ToolpathGroup::changed, this, &ToolpathManager::documentChanged);
    connect(group.get(), &ToolpathGroup::toolpathAdded, this, &ToolpathManager::toolpathAdded);
    connect(group.get(), &ToolpathGroup::toolpathRemoved, this, &ToolpathManager::toolpathRemoved);

    // A group can arrive with toolpaths in it, for example one that removeGroup() returned. They
    // joined it before the connections above existed, so they are announced here.
    for (const ToolpathPtr& toolpath : group->toolpathList())
        emit toolpathAdded(toolpath.get());
    emit documentChanged();
}

bool ToolpathManager::addToolpathGroup(const ToolpathGroupPtr& group, int index)
{
    if (!group)
        return false;
    // Groups are looked up by uuid, so two with the same one could not be told apart.
    if (groupByUuid(group->uuid())) {
        reportError(
            QString("Couldn't add the toolpath group \"%1\": it's already in the document.").arg(group->name()));
        return false;
    }
    insertGroup(group, index);
    return true;
}

// The group comes back with its toolpaths still inside, unlike after clear(), so the caller can
// hand it to addToolpathGroup() again.
ToolpathGroupPtr ToolpathManager::removeGroup(const QString& uuid)
{
    const ToolpathGroupPtr group = groupByUuid(uuid);
    if (!group) {
        reportError("Couldn't find a toolpath group to remove it.");
        return nullptr;
    }
    m_model->removeGroup(group);
    // Without this, later edits of the removed group would still mark the document as changed.
    group->disconnect(this);

    for (const ToolpathPtr& toolpath : group->toolpathList())
        emit toolpathRemoved(toolpath.get());
    emit documentChanged();
    return group;
}

bool ToolpathManager::moveGroup(const QString& uuid, int index)
{
    const ToolpathGroupPtr group = groupByUuid(uuid);
    if (!group) {
        reportError("Couldn't find a toolpath group to move it.");
        return false;
    }
    // The index counts in the list without the group, as it is taken out first: moving A to 2 in
    // A, B, C gives B, C, A.
    if (index != groupIndex(group)) {
        // This goes to the model directly and not through removeGroup() and insertGroup() of the
        // manager. The manager's connections stay in place, and no toolpath is reported as removed
        // or added.
        m_model->removeGroup(group);
        m_model->insertGroup(group, index);
        emit documentChanged();
    }
    return true;
}

void ToolpathManager::setGroupEnabled(const ToolpathGroupPtr& group, bool enabled)
{
    if (!group || group->isEnabled() == enabled)
        return;
    group->setEnabled(enabled);
    // The loop needs its own list, because each call below replaces an entry in the group. Earlier
    // flags aren't remembered: enabling a group also enables toolpaths that were off before the
    // group was disabled.
    const ToolpathList toolpaths = group->toolpathList();
    for (const ToolpathPtr& toolpath : toolpaths)
        setToolpathEnabled(toolpath.get(), enabled);
}

void ToolpathManager::clear()
{
    // The groups are disconnected first, because the model empties them and their signals would
    // otherwise be forwarded during the clearing. Listeners get the one documentChanged() below.
    for (const ToolpathGroupPtr& group : m_model->groups())
        group->disconnect(this);
    m_model->clear();
    m_hoveredUuid.clear();
    emit documentChanged();
}

ToolpathPtr ToolpathManager::prepareForGroup(const ToolpathPtr& toolpath, const ToolpathGroup& group)
{
    // The result is enabled only if both are. An enabled toolpath for a disabled group comes back
    // as a disabled copy, while a disabled one stays as it is, even for an enabled group.
    return withEnabled(toolpath, toolpath->isEnabled() && group.isEnabled());
}

void ToolpathManager::appendToolpath(const std::shared_ptr<IToolpath>& toolpath, ToolpathGroupPtr group)
{
    if (!group)
        group = lastGroup();
    // The caller passes a toolpath that may still be changed, so the flag is set on the object
    // itself and not on a copy. It has to happen before the group takes the toolpath.
    if (!group->isEnabled())
        toolpath->setEnabled(false);
    group->addToolpath(toolpath);
    emit toolpathChanged(toolpath.get());
    startRebuildTimer();
}

void ToolpathManager::discardToolpath(const IToolpath* toolpath)
{
    if (!toolpath)
        return;
    // The events of the wait may replace the object.
    const QString uuid = toolpath->uuid();
    // Nobody wants its result, and a mistyped stepover can make that take hours.
    suspendRebuild();
    // The guard resumes on every way out, and only after the removal below, so the suspension
    // covers the wait as well as the edit.
    const auto resume = qScopeGuard([this] { resumeRebuild(); });
    // Killing the run first keeps the wait short. The wait is still for the whole pool, so runs of
    // other toolpaths are finished too. After it only the uuid may be used, not the pointer.
    cancelToolpath(toolpath);
    waitForCalculations();
    // The toolpath may have left the tree during the wait, and removeToolpath() would report that
    // as an error.
    if (findToolpath(uuid))
        removeToolpath(uuid);
}

bool ToolpathManager::insertToolpath(const ToolpathPtr& toolpath, const ToolpathLocation& location)
{
    if (!toolpath)
        return false;
    // The search covers the whole tree and not just the target group, as a uuid has to be unique
    // across groups.
    if (findToolpath(toolpath->uuid())) {
        reportError(QString("Couldn't add the toolpath \"%1\": it's already in the document.").arg(toolpath->name()));
        return false;
    }
    const ToolpathGroupPtr group = groupByUuid(location.groupUuid);
    if (!group) {
        reportError(QString("Couldn't add the toolpath \"%1\": its toolpath group is missing.").arg(toolpath->name()));
        return false;
    }
    // What ends up in the group may be a disabled copy, so the caller's pointer isn't necessarily
    // the one in the tree.
    group->insertToolpath(prepareForGroup(toolpath, *group), location.index);
    return true;
}

ToolpathPtr ToolpathManager::removeToolpath(const QString& uuid)
{
    // This pointer keeps the toolpath alive once the group lets go of it, so it can be returned
    // and inserted elsewhere.
    const ToolpathPtr toolpath = findToolpath(uuid);
    if (!toolpath) {
        reportError("Couldn't find a toolpath to remove it.");
        return nullptr;
    }
    groupOf(toolpath.get())->removeToolpath(toolpath);
    return toolpath;
}

bool ToolpathManager::moveToolpath(const QString& uuid, const ToolpathLocation& location)
{
    // Both are checked before anything is removed. If the group turned out to be missing
    // afterwards, the toolpath would already be out of the tree.
    if (!findToolpath(uuid) || !groupByUuid(location.groupUuid)) {
        reportError("Couldn't find a toolpath or toolpath group to move a toolpath.");
        return false;
    }
    // The index applies to the list after the removal. A move into a disabled group also disables
    // the toolpath, and moving it back doesn't enable it again.
    return insertToolpath(removeToolpath(uuid), location);
}

ToolpathPtr ToolpathManager::replaceToolpath(const ToolpathPtr& toolpath)
{
    if (!toolpath)
        return nullptr;
    const ToolpathPtr stored = findToolpath(toolpath->uuid());
    if (!stored) {
        reportError(QString("Couldn't find the toolpath \"%1\" to update it.").arg(toolpath->name()));
        return nullptr;
    }
    if (stored->typeId() != toolpath->typeId()) {
        reportError(QString("Couldn't update the toolpath \"%1\": it's a %2, not a %3.")
                        .arg(stored->name(), stored->typeId(), toolpath->typeId()));
        return nullptr;
    }
    // The stored flag wins over the one passed in, so an update can't enable a toolpath inside a
    // disabled group. The returned object is the one in the tree, possibly a copy of the argument.
    const ToolpathPtr replacement = withEnabled(toolpath, stored->isEnabled());
    swapToolpath(stored, replacement, MarkDocument::Yes);
    return replacement;
}

// The pointers are taken by value so that the old toolpath outlives its place in the group: the
// signals after the replacement still pass it on.
void ToolpathManager::swapToolpath(ToolpathPtr old, ToolpathPtr now, MarkDocument mark)
{
    const ToolpathGroupPtr group = groupOf(old.get());
    if (!group || !now)
        return;
    // This signal has to come while the old toolpath is still in the group, and toolpathReplaced()
    // once the new one is there. ToolpathModel opens a layout change on the first and closes it on
    // the second.
    emit toolpathAboutToBeReplaced(old.get());
    group->replaceToolpath(group->indexOf(old.get()), now);
    // The entry was made for the old toolpath, so it goes before the new check is requested.
    m_checkedSources.remove(old->uuid());
    emit toolpathReplaced(old.get(), now.get());

    requestCheck();
    emit toolpathChanged(now.get());
    if (mark == MarkDocument::Yes)
        emit documentChanged();
}

void ToolpathManager::setToolpathEnabled(const IToolpath* toolpath, bool enabled)
{
    // The toolpath is looked up by uuid because the caller's object may have been replaced by a
    // copy in the meantime.
    const ToolpathPtr stored = toolpath ? findToolpath(toolpath->uuid()) : nullptr;
    if (!stored || stored->isEnabled() == enabled)
        return;
    swapToolpath(stored, withEnabled(stored, enabled), MarkDocument::Yes);
    // Only disabling stops a run. The kill doesn't wait, and the run reports back later.
    if (!enabled)
        cancelToolpath(stored.get());
}

QStringList ToolpathManager::removeElementsFromToolpaths(const ElementList& elements)
{
    QStringList uuids;
    for (const ToolpathPtr& toolpath : allToolpaths()) {
        const auto isNamed = [&](const DocElementExPtr& element) { return toolpath->containsElementId(element->id()); };
        // Toolpaths that contain none of the elements are skipped, so they are neither replaced
        // nor listed in the returned uuids.
        if (std::ranges::none_of(elements, isNamed))
            continue;
        // Stored toolpaths aren't edited in place, since a calculation job may hold the same
        // object in another thread.
        const std::shared_ptr<IToolpath> reduced = toolpath->copy();
        reduced->removeElements(elements);
        swapToolpath(toolpath, reduced, MarkDocument::Yes);
        uuids.append(toolpath->uuid());
    }
    return uuids;
}

void ToolpathManager::addElementsToToolpath(const QString& uuid, const QStringList& elementIds)
{
    const ToolpathPtr stored = findToolpath(uuid);
    if (!stored)
        return;
    // Naming elements would cost such a toolpath its layers, and removing them again would not bring those back.
    const ToolpathSelection before = stored->elementsAndLayers();
    if (before.elements.isEmpty() && !before.layers.isEmpty())
        return;

    const std::shared_ptr<IToolpath> extended = stored->copy();
    extended->appendElementIds(elementIds);
    // If the list of ids is the same as before, the copy is dropped and the document isn't marked
    // as changed.
    if (extended->elementIds() != before.elements)
        swapToolpath(stored, extended, MarkDocument::Yes);
}
