#pragma once

#include "toolpaths/ToolpathGroup.h"

#include <QAbstractItemModel>

class ToolpathManager;

/// The toolpath tree: groups at the top, their toolpaths below, each with the state of its calculation. It holds the
/// list of groups for the manager, which alone changes it.
class ToolpathModel : public QAbstractItemModel {
    Q_OBJECT

public:
    /// The uuid of a row's group or toolpath; Qt::UserRole gives the same.
    static constexpr int UuidRole = Qt::UserRole + 1;

    explicit ToolpathModel(ToolpathManager* manager);

    /// An index outside the list appends.
    void insertGroup(ToolpathGroupPtr group, int index);
    void removeGroup(ToolpathGroupPtr group);
    /// Empties the groups and drops them.
    void clear();

    const ToolpathGroupList& groups() const { return m_groups; }
    int groupCount() const { return static_cast<int>(m_groups.size()); }
    ToolpathList allToolpaths() const;
    /// The group that is this object, such as the internal pointer of an index; otherwise null.
    ToolpathGroupPtr findGroup(const void* item) const;
    ToolpathGroupPtr groupOf(const IToolpath* toolpath) const;
    ToolpathPtr findToolpath(const QString& uuid) const;

    /// Invalid for what is not in the tree.
    QModelIndex indexOf(const ToolpathGroup* group) const;
    QModelIndex indexOf(const IToolpath* toolpath) const;

    using QObject::parent;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    /// Accepts exactly one toolpath, for a place other than its own, and emits moveRequested().
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

public slots:
    void onToolpathStateChanged(const IToolpath* toolpath);
    void onToolpathAboutToBeReplaced(const IToolpath* old);
    void onToolpathReplaced(const IToolpath* old, const IToolpath* now);
    void groupDataChanged(const ToolpathGroup* group);

signals:
    /// The user dropped a toolpath. The document makes an undoable move of it.
    void moveRequested(const QString& uuid, const ToolpathLocation& target);

private:
    void follow(ToolpathGroup* group);
    const IToolpath* toolpathOf(const QModelIndex& index) const;
    QVariant toolpathData(const IToolpath* toolpath, int role) const;
    QString statusText(const IToolpath* toolpath) const;
    QString toolTip(const IToolpath* toolpath) const;
    ToolpathList droppedToolpaths(const QMimeData& data) const;
    ToolpathLocation dropTarget(const IToolpath* dragged, int row, const QModelIndex& parent) const;

    const ToolpathManager* m_manager;
    ToolpathGroupList m_groups;
    /// Whether a group has announced a change of its rows and not yet finished it.
    bool m_inserting = false;
    bool m_removing = false;
};
