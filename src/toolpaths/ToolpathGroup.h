#pragma once

#include "toolpaths/IToolpath.h"

#include <QObject>

#include <memory>

class ToolpathGroup;
using ToolpathGroupPtr = std::shared_ptr<ToolpathGroup>;
using ToolpathGroupList = QList<ToolpathGroupPtr>;

/// A place in the toolpath tree. As a destination, index -1 is the end of the group.
struct ToolpathLocation {
    QString groupUuid;
    int index = -1;

    /// False for the location of a toolpath that is not in the tree.
    bool isValid() const { return !groupUuid.isEmpty(); }
    bool operator==(const ToolpathLocation&) const = default;
};

/// A named, ordered list of toolpaths that can be switched on and off as a whole. It tells toolpaths apart by their
/// address, holds none twice, and announces each change of its list before and after.
class ToolpathGroup : public QObject, public std::enable_shared_from_this<ToolpathGroup> {
    Q_OBJECT

public:
    /// An empty, unnamed, enabled group with a fresh uuid.
    static ToolpathGroupPtr create(ToolpathDocument* document);

    QString uuid() const { return m_uuid; }
    QString name() const { return m_name; }
    void setName(const QString& name);
    bool isEnabled() const { return m_enabled; }
    /// Leaves the toolpaths' own flags alone; ToolpathManager::setGroupEnabled sets them too.
    void setEnabled(bool enabled);
    /// Whether the tree shows the group open. This is stored, but changing it is no edit.
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded) { m_expanded = expanded; }

    const ToolpathList& toolpathList() const { return m_toolpaths; }
    int count() const { return static_cast<int>(m_toolpaths.size()); }
    /// The index must be in range.
    const IToolpath* toolpathAt(int index) const { return m_toolpaths[index].get(); }
    /// -1 when the group does not hold that very object.
    int indexOf(const IToolpath* toolpath) const;
    bool contains(const IToolpath* toolpath) const { return indexOf(toolpath) >= 0; }
    ToolpathPtr findToolpath(const QString& uuid) const;

    void addToolpath(ToolpathPtr toolpath);
    /// An index outside the list appends.
    void insertToolpath(ToolpathPtr toolpath, int index);
    bool removeToolpath(ToolpathPtr toolpath);
    void removeAllToolpaths();
    /// Emits nothing. Returns the previous toolpath; null, changing nothing, for a bad index or a null toolpath.
    ToolpathPtr replaceToolpath(int index, ToolpathPtr toolpath);

    /// Translates the ids of the group and of its toolpaths, before it is inserted into a document.
    void remapUuids(IdMap& map);

    /// The group's own record, without its toolpaths.
    QJsonObject toJson() const;
    /// Also appends the toolpaths of known kinds under "TOOLPATH_OBJECTS". False for a group without a document, and
    /// when one of those toolpaths could not be read.
    bool fromJson(const QJsonObject& json);

signals:
    /// After every change of the name, the enabled flag, the uuids or the list.
    void changed();
    void toolpathAdded(const IToolpath* toolpath);
    void toolpathRemoved(const IToolpath* toolpath);
    void beforeAddToolpath(ToolpathGroup* group, const IToolpath* toolpath, int index);
    void afterAddToolpath(ToolpathGroup* group, const IToolpath* toolpath);
    void beforeRemoveToolpath(ToolpathGroup* group, const IToolpath* toolpath);
    void afterRemoveToolpath(ToolpathGroup* group, const IToolpath* toolpath);

private:
    explicit ToolpathGroup(ToolpathDocument* document);

    ToolpathDocument* m_document;
    QString m_uuid;
    QString m_name;
    ToolpathList m_toolpaths;
    bool m_enabled = true;
    bool m_expanded = true;
};
