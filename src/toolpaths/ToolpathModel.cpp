// The shape of the toolpath tree, and how it follows the groups.

#include "toolpaths/ToolpathModel.h"

#include "toolpaths/ToolpathManager.h"

#include <algorithm>
#include <utility>

// Keeps the ordered list of groups and presents it to Qt views as a tree of two levels. An index
// carries the address of its group or toolpath, and looking that address up in the groups tells
// which of the two it is. follow() turns the signals that a group sends before and after a change
// into the begin and end calls that Qt requires around it. Replacing a toolpath goes through a
// pair of slots instead, which wrap it in a layout change and move persistent indexes to the new
// object.
ToolpathModel::ToolpathModel(ToolpathManager* manager) : QAbstractItemModel(manager), m_manager(manager) {}

void ToolpathModel::insertGroup(ToolpathGroupPtr group, int index)
{
    // With three groups, both -1 and 7 become 3, which is the end of the list.
    if (index < 0 || index > groupCount())
        index = groupCount();
    beginInsertRows({}, index, index);
    m_groups.insert(index, group);
    endInsertRows();
    // The group is followed only once it is in the list, because the slots need indexOf() to find
    // its row.
    follow(group.get());
}

void ToolpathModel::follow(ToolpathGroup* group)
{
    connect(group, &ToolpathGroup::changed, this, [this, group] { groupDataChanged(group); });
    connect(group, &ToolpathGroup::beforeAddToolpath, this, [this](ToolpathGroup* parent, const IToolpath*, int row) {
        // beginInsertRows() must not be nested, so an announcement is ignored while another is
        // open. The flag is shared by all groups, and the first signal that follows an addition
        // closes it.
        if (!std::exchange(m_inserting, true))
            beginInsertRows(indexOf(parent), row, row);
    });
    connect(group, &ToolpathGroup::afterAddToolpath, this, [this] {
        if (std::exchange(m_inserting, false))
            endInsertRows();
    });
    connect(group, &ToolpathGroup::beforeRemoveToolpath, this, [this](ToolpathGroup* parent, const IToolpath* leaving) {
        const int row = parent->indexOf(leaving);
        // For a toolpath that isn't in the group, the row is -1 and nothing is opened. The flag
        // then stays false, so the signal after the removal does nothing either.
        if (row >= 0 && !std::exchange(m_removing, true))
            beginRemoveRows(indexOf(parent), row, row);
    });
    connect(group, &ToolpathGroup::afterRemoveToolpath, this, [this] {
        if (std::exchange(m_removing, false))
            endRemoveRows();
    });
}

// The pointer is taken by value because the list may hold the last other one, and the group is
// still needed for the disconnect at the end.
void ToolpathModel::removeGroup(ToolpathGroupPtr group)
{
    const int row = static_cast<int>(m_groups.indexOf(group));
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_groups.removeAt(row);
    endRemoveRows();
    group->disconnect(this);
}

void ToolpathModel::clear()
{
    beginResetModel();
    for (const ToolpathGroupPtr& group : std::as_const(m_groups)) {
        // The groups are disconnected before they are emptied, as row removals must not be
        // announced in the middle of a model reset. Anyone who still holds a group finds it empty
        // afterwards.
        group->disconnect(this);
        group->removeAllToolpaths();
    }
    m_groups.clear();
    endResetModel();
}

ToolpathList ToolpathModel::allToolpaths() const
{
    ToolpathList toolpaths;
    for (const ToolpathGroupPtr& group : m_groups)
        toolpaths.append(group->toolpathList());
    return toolpaths;
}

ToolpathGroupPtr ToolpathModel::findGroup(const void* item) const
{
    // Only addresses are compared and the item is never dereferenced, so it may just as well be a
    // toolpath or null.
    const auto found = std::ranges::find_if(m_groups, [item](const auto& group) { return group.get() == item; });
    return found == m_groups.end() ? nullptr : *found;
}

ToolpathGroupPtr ToolpathModel::groupOf(const IToolpath* toolpath) const
{
    const auto found = std::ranges::find_if(m_groups, [=](const auto& group) { return group->contains(toolpath); });
    return found == m_groups.end() ? nullptr : *found;
}

ToolpathPtr ToolpathModel::findToolpath(const QString& uuid) const
{
    for (const ToolpathGroupPtr& group : m_groups) {
        if (ToolpathPtr toolpath = group->findToolpath(uuid))
            return toolpath;
    }
    return nullptr;
}

QModelIndex ToolpathModel::indexOf(const ToolpathGroup* group) const
{
    // An unknown group becomes null in findGroup(), which isn't in the list, so the row is -1 and
    // the index invalid.
    const int row = static_cast<int>(m_groups.indexOf(findGroup(group)));
    return row < 0 ? QModelIndex() : createIndex(row, 0, group);
}

QModelIndex ToolpathModel::indexOf(const IToolpath* toolpath) const
{
    const ToolpathGroupPtr group = groupOf(toolpath);
    return group ? createIndex(group->indexOf(toolpath), 0, toolpath) : QModelIndex();
}

const IToolpath* ToolpathModel::toolpathOf(const QModelIndex& index) const
{
    const auto* toolpath = static_cast<const IToolpath*>(index.constInternalPointer());
    // The cast alone proves nothing, as the index may belong to a group. Only a pointer found in
    // some group is returned as a toolpath.
    return groupOf(toolpath) ? toolpath : nullptr;
}

QModelIndex ToolpathModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex() checks against rowCount() and columnCount(), so the row is in range for both
    // cases below. A toolpath as parent has no rows and ends here.
    if (!hasIndex(row, column, parent))
        return {};
    if (const ToolpathGroupPtr group = findGroup(parent.constInternalPointer()))
        return createIndex(row, column, group->toolpathAt(row));
    return createIndex(row, column, m_groups[row].get());
}

QModelIndex ToolpathModel::parent(const QModelIndex& index) const
{
    // For a group's index toolpathOf() gives null, which no group contains, so the result is the
    // invalid index that stands for the top level.
    return indexOf(groupOf(toolpathOf(index)).get());
}

int ToolpathModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return groupCount();
    const ToolpathGroupPtr group = findGroup(parent.constInternalPointer());
    // By Qt's convention only column 0 has children.
    return group && parent.column() == 0 ? group->count() : 0;
}

int ToolpathModel::columnCount(const QModelIndex&) const
{
    return 1;
}

void ToolpathModel::onToolpathStateChanged(const IToolpath* toolpath)
{
    if (const QModelIndex row = indexOf(toolpath); row.isValid())
        emit dataChanged(row, row);
}

void ToolpathModel::groupDataChanged(const ToolpathGroup* group)
{
    if (const QModelIndex row = indexOf(group); row.isValid())
        emit dataChanged(row, row);
}

void ToolpathModel::onToolpathAboutToBeReplaced(const IToolpath*)
{
    emit layoutAboutToBeChanged();
}

void ToolpathModel::onToolpathReplaced(const IToolpath* old, const IToolpath* now)
{
    // Selections hold persistent indexes with the old address, which is no longer found in the
    // tree. The old index is rebuilt from the same row and that address, so Qt can match it and
    // point it to the new toolpath.
    if (const QModelIndex row = indexOf(now); row.isValid())
        changePersistentIndex(createIndex(row.row(), 0, old), row);
    // This is emitted even if the new toolpath has no row, because the layout change that was
    // announced has to be closed.
    emit layoutChanged();
}
