/*
 * Keeps an ordered list of shared toolpaths and wraps each insertion and removal in before and
 * after signals. addToolpath() and fromJson() lead to insertToolpath(), and removeAllToolpaths()
 * leads to removeToolpath(), so these two hold the checks and the signals. replaceToolpath() and
 * remapUuids() write the entries directly, without the add and remove signals.
 */
#include "toolpaths/ToolpathGroup.h"

#include "cad2d/Uuid.h"
#include "toolpaths/ToolpathTypes.h"

#include <QJsonArray>

#include <algorithm>
#include <utility>

ToolpathGroup::ToolpathGroup(ToolpathDocument* document) : m_document(document), m_uuid(newUuidString()) {}

ToolpathGroupPtr ToolpathGroup::create(ToolpathDocument* document)
{
    // The constructor is private, so std::make_shared could not reach it.
    return ToolpathGroupPtr(new ToolpathGroup(document));
}

void ToolpathGroup::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit changed();
}

void ToolpathGroup::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit changed();
}

int ToolpathGroup::indexOf(const IToolpath* toolpath) const
{
    const auto found = std::ranges::find(m_toolpaths, toolpath, &ToolpathPtr::get);
    return found == m_toolpaths.end() ? -1 : static_cast<int>(found - m_toolpaths.begin());
}

ToolpathPtr ToolpathGroup::findToolpath(const QString& uuid) const
{
    const auto found = std::ranges::find(m_toolpaths, uuid, &IToolpath::uuid);
    return found == m_toolpaths.end() ? nullptr : *found;
}

void ToolpathGroup::addToolpath(ToolpathPtr toolpath)
{
    insertToolpath(std::move(toolpath), count());
}

void ToolpathGroup::insertToolpath(ToolpathPtr toolpath, int index)
{
    // Null is ignored without a signal, which lets fromJson() hand over the null of an entry that
    // gave no toolpath.
    if (!toolpath || contains(toolpath.get()))
        return;
    // With three toolpaths, index 3 stands and appends, while -1 and 4 both become 3.
    if (index < 0 || index > count())
        index = count();

    emit beforeAddToolpath(this, toolpath.get(), index);
    m_toolpaths.insert(index, toolpath);
    emit afterAddToolpath(this, toolpath.get());
    emit toolpathAdded(toolpath.get());
    emit changed();
}

bool ToolpathGroup::removeToolpath(ToolpathPtr toolpath)
{
    if (!contains(toolpath.get()))
        return false;

    // The parameter holds its own reference, so the object is still alive for the signals that
    // follow its removal from the list.
    emit beforeRemoveToolpath(this, toolpath.get());
    m_toolpaths.removeOne(toolpath);
    emit afterRemoveToolpath(this, toolpath.get());
    emit toolpathRemoved(toolpath.get());
    emit changed();
    return true;
}

void ToolpathGroup::removeAllToolpaths()
{
    // Each removal shrinks m_toolpaths, so the loop has to walk a copy.
    const ToolpathList toolpaths = m_toolpaths;
    for (const ToolpathPtr& toolpath : toolpaths)
        removeToolpath(toolpath);
}

ToolpathPtr ToolpathGroup::replaceToolpath(int index, ToolpathPtr toolpath)
{
    if (!toolpath || index < 0 || index >= count())
        return nullptr;
    return std::exchange(m_toolpaths[index], std::move(toolpath));
}

void ToolpathGroup::remapUuids(IdMap& map)
{
    m_uuid = remapId(map, m_uuid);
    for (ToolpathPtr& toolpath : m_toolpaths) {
        // The ids change in a copy, because others may still hold the old object and rely on it
        // staying as it is.
        const std::shared_ptr<IToolpath> remapped = toolpath->copy();
        remapped->remapIds(map);
        toolpath = remapped;
    }
    emit changed();
}

QJsonObject ToolpathGroup::toJson() const
{
    // fromJson() also looks for an array of toolpaths, which whoever stores the group has to add
    // to this record.
    return {{"name", m_name}, {"uuid", m_uuid}, {"enabled", m_enabled}, {"expanded", m_expanded}};
}

bool ToolpathGroup::fromJson(const QJsonObject& json)
{
    if (!m_document)
        return false;

    m_name = json["name"].toString();
    m_enabled = json["enabled"].toBool();
    // A record without this key opens expanded, whereas one without "enabled" gives a disabled
    // group.
    m_expanded = json["expanded"].toBool(true);
    m_uuid = json["uuid"].toString();
    if (m_uuid.isEmpty())
        m_uuid = newUuidString();

    // Turns false at the first unreadable toolpath of a known kind and stays so, but the entries
    // after it are still loaded.
    bool complete = true;
    for (const auto& entry : json["TOOLPATH_OBJECTS"].toArray()) {
        const QJsonObject stored = entry.toObject();
        const std::shared_ptr<IToolpath> toolpath = toolpathFromJson(m_document, stored);
        // A kind that this build does not know is left out quietly; a toolpath that cannot be read is not.
        complete = complete && (toolpath || !findToolpathType(stored["type"].toString()));
        if (toolpath && !m_enabled)
            toolpath->setEnabled(false);
        addToolpath(toolpath);
    }
    emit changed();
    return complete;
}
