#include "files/StoredItems.h"

#include "files/ApplicationFile.h"
#include "files/NativeFormat.h"
#include "foundation/ThreadPool.h"
#include "toolpaths/ToolpathTypes.h"
#include "toolpaths/kinds/AdvancedVCarveToolpath.h"

#include <QJsonDocument>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <span>
#include <vector>

using namespace NativeFormat;

namespace {

using Item = db::ApplicationFile::Item;

constexpr qsizetype MostNamesListed = 10;
constexpr qsizetype LongestName = 60;

/// Counts skipped items by name, for a warning that stays short however many there are.
class SkippedItems {
public:
    void add(const QString& name) { ++m_counts[name.isEmpty() ? "unnamed" : name.left(LongestName)]; }

    void report(const QString& what, QStringList& warnings) const
    {
        QStringList names;
        for (auto entry = m_counts.begin(); entry != m_counts.end() && names.size() < MostNamesListed; ++entry)
            names.append(*entry == 1 ? entry.key() : entry.key() + QStringLiteral(" (%1)").arg(*entry));
        if (m_counts.size() > names.size())
            names.append("...");
        if (!names.isEmpty())
            warnings.append(
                QStringLiteral("These %1 could not be read and were skipped: %2").arg(what, names.join(", ")));
    }

private:
    QMap<QString, int> m_counts;
};

/// Hands `take` each item of a type with its JSON object; `take` returns whether it could use the item.
template <typename Take>
void readItems(db::ApplicationFile& file, const char* type, const QString& plural, QStringList& warnings, Take take)
{
    struct Read {
        Item item;
        bool intact = false;
        QJsonObject json;
    };
    std::vector<Read> read;
    const bool complete = file.forEachItem(type, [&](const Item& item, bool intact) {
        read.push_back({item, intact, {}});
    });
    // Parsing is most of the work of opening a large design, and each item's text stands alone.
    kr::run_parallel(static_cast<int>(read.size()), [&](int begin, int end) {
        for (Read& entry : std::span(read).subspan(begin, end - begin)) {
            const std::string& data = entry.item.data;
            entry.json = QJsonDocument::fromJson(QByteArray::fromRawData(data.c_str(), qstrlen(data.c_str()))).object();
            entry.item.data.clear();
        }
    });

    SkippedItems skipped;
    for (const Read& entry : read) {
        if (!entry.intact || entry.json.isEmpty() || !take(entry.item, entry.json))
            skipped.add(entry.json["name"].toString(QString::fromStdString(entry.item.name)));
    }
    skipped.report(plural, warnings);
    if (!complete)
        warnings.append(QStringLiteral("The file is damaged; some of its %1 may be missing.").arg(plural));
}

void reportUnknownTypes(db::ApplicationFile& file, QStringList& warnings)
{
    constexpr std::string_view known[] = {LayerType, ElementType, GroupType, ToolpathType, ModelType};
    SkippedItems skipped;
    for (const std::string& type : file.itemTypes()) {
        if (std::ranges::find(known, type) == std::end(known))
            skipped.add(QString::fromStdString(type));
    }
    skipped.report("kinds of item", warnings);
}

/// Lets each id be used once, as the layer list and the toolpath tree need.
class UniqueIds {
public:
    bool claim(const QString& id)
    {
        const bool isFree = !m_ids.contains(id);
        m_ids.insert(id);
        return isFree;
    }

private:
    QSet<QString> m_ids;
};

std::vector<Layer> readLayers(db::ApplicationFile& file, QStringList& warnings)
{
    std::vector<Layer> layers;
    UniqueIds ids;
    readItems(file, LayerType, "layers", warnings, [&](const Item&, const QJsonObject& json) {
        Layer layer;
        if (!layerFromJson(json, layer) || !ids.claim(layer.uuid))
            return false;
        layers.push_back(layer);
        return true;
    });
    return layers;
}

ElementList readElements(db::ApplicationFile& file, QStringList& warnings)
{
    ElementList elements;
    readItems(file, ElementType, "elements", warnings, [&](const Item& item, const QJsonObject& json) {
        const DocElementExPtr element =
            elementFromJson(json, geometryFromJson(QString::fromStdString(item.name), json));
        if (element)
            elements.append(element);
        return element != nullptr;
    });
    return elements;
}

ToolpathGroupList readGroups(ToolpathDocument* document, db::ApplicationFile& file, QStringList& warnings)
{
    ToolpathGroupList groups;
    UniqueIds ids;
    readItems(file, GroupType, "toolpath groups", warnings, [&](const Item&, const QJsonObject& json) {
        const ToolpathGroupPtr group = ToolpathGroup::create(document);
        if (!group->fromJson(json) || !ids.claim(group->uuid()))
            return false;
        groups.append(group);
        return true;
    });

    readItems(file, ToolpathType, "toolpaths", warnings, [&](const Item& item, const QJsonObject& json) {
        const auto group = std::ranges::find(groups, json[GroupKey].toString(), &ToolpathGroup::uuid);
        const auto toolpath =
            createToolpath(document, QString::fromStdString(item.name), QString::fromStdString(item.uuid));
        if (group == groups.end() || !toolpath || !toolpath->fromJson(json) || !ids.claim(toolpath->uuid()))
            return false;
        if (!(*group)->isEnabled())
            toolpath->setEnabled(false);
        (*group)->addToolpath(toolpath);
        return true;
    });
    return groups;
}

/// In older files one V-carve toolpath did the work of both tools; it becomes the linked pair of today.
void splitOlderVCarves(ToolpathGroup& group)
{
    // Backwards, so that an insertion moves nothing that is still to come.
    for (int index = group.count() - 1; index >= 0; --index) {
        const auto* older = dynamic_cast<const AdvancedVCarveToolpath*>(group.toolpathAt(index));
        if (!older || !older->needsPocketPart() || !older->pocketEnabled())
            continue;
        const auto vee = std::static_pointer_cast<AdvancedVCarveToolpath>(older->copy());
        const auto pocket = vee->createPocketOp();
        if (!pocket)
            continue;
        if (!group.isEnabled())
            pocket->setEnabled(false);
        group.replaceToolpath(index, vee);
        group.insertToolpath(pocket, vee->pocketFirst() ? index : index + 1);
    }
}

} // namespace

StoredItems readStoredItems(ToolpathDocument* document, db::ApplicationFile& file, QStringList& warnings)
{
    StoredItems items{readLayers(file, warnings), readElements(file, warnings), readGroups(document, file, warnings)};
    for (const ToolpathGroupPtr& group : std::as_const(items.groups))
        splitOlderVCarves(*group);
    reportUnknownTypes(file, warnings);
    return items;
}
