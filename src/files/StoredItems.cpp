#include "files/StoredItems.h"

#include "files/ApplicationFile.h"
#include "files/NativeFormat.h"
#include "foundation/ThreadPool.h"
#include "toolpaths/ToolpathTypes.h"
#include "toolpaths/kinds/AdvancedVCarveToolpath.h"

#include <QJsonDocument>
#include <QMap>

#include <algorithm>
#include <cstdint>
#include <set>
#include <span>
#include <utility>
#include <vector>

using namespace NativeFormat;

namespace {

using Item = db::ApplicationFile::Item;
using Payload = db::ApplicationFile::Payload;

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

/// What the reader knows of one type of item.
struct ItemKind {
    const char* type;
    const char* plural;
    const char* singular;
    /// Bytes of text, beyond what any real item of the kind could hold; a larger item is refused before it is unpacked.
    std::int64_t largest;
};

constexpr std::int64_t MB = StoredMegabyte;

constexpr ItemKind LayerKind{LayerType, "layers", "a layer", LargestLayer};
constexpr ItemKind ElementKind{ElementType, "elements", "an element", LargestElement};
constexpr ItemKind GroupKind{GroupType, "toolpath groups", "a toolpath group", LargestGroup};
constexpr ItemKind ToolpathKind{ToolpathType, "toolpaths", "a toolpath", LargestToolpath};

/// Items are parsed in batches of at most this much text (or one larger item), on all cores at once. Each batch's
/// text is gone before the next is unpacked, so a design's text and its objects are never all in memory together.
constexpr std::int64_t BatchBytes = 32 * MB;

/// Hands `take` each item of a kind with its JSON object, in the file's order; `take` returns whether it could use the
/// item. `check`, which runs on all cores as the items are parsed, may refuse an item for what its JSON holds first.
template <typename Check, typename Take>
void readItems(db::ApplicationFile& file, const ItemKind& kind, kr::ThreadPool& pool, QStringList& warnings,
               Check check, Take take)
{
    struct Read {
        Item item;
        /// Came whole out of the file, and passed `check`.
        bool readable = false;
        QJsonObject json;
    };
    std::vector<Read> batch;
    std::int64_t batchBytes = 0;
    SkippedItems skipped;
    const auto readBatch = [&] {
        kr::parallel_for(pool, static_cast<int>(batch.size()), [&](int begin, int end) {
            for (Read& entry : std::span(batch).subspan(begin, end - begin)) {
                const std::string& data = entry.item.data;
                entry.json =
                    QJsonDocument::fromJson(QByteArray::fromRawData(data.c_str(), qstrlen(data.c_str()))).object();
                entry.item.data = std::string();
                entry.readable = entry.readable && check(std::as_const(entry.item), std::as_const(entry.json));
            }
        });
        for (Read& entry : batch) {
            if (!entry.readable || entry.json.isEmpty() || !take(entry.item, entry.json))
                skipped.add(entry.json["name"].toString(QString::fromStdString(entry.item.name)));
            entry.json = {};
        }
        batch.clear();
        batchBytes = 0;
    };

    const bool complete = file.forEachItem(
        kind.type,
        [&](Item& item, Payload payload) {
            if (payload == Payload::TooLarge)
                throw OversizedEntry{kind.singular, kind.largest};
            if (batchBytes + std::ssize(item.data) > BatchBytes)
                readBatch();
            batchBytes += std::ssize(item.data);
            batch.push_back({std::move(item), payload == Payload::Intact, {}});
        },
        kind.largest);
    readBatch();

    skipped.report(kind.plural, warnings);
    if (!complete)
        warnings.append(QStringLiteral("The file is damaged; some of its %1 may be missing.").arg(kind.plural));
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
    bool claim(const QString& id) { return m_ids.insert(id).second; }

private:
    // Not a QSet: its insertion ends the program when memory runs out.
    std::set<QString> m_ids;
};

/// What each reader needs to read one kind of item.
struct Reading {
    db::ApplicationFile& file;
    kr::ThreadPool& pool;
    QStringList& warnings;

    template <typename Take>
    void read(const ItemKind& kind, Take take)
    {
        read(
            kind, [](const Item&, const QJsonObject&) { return true; }, take);
    }

    template <typename Check, typename Take>
    void read(const ItemKind& kind, Check check, Take take)
    {
        readItems(file, kind, pool, warnings, check, take);
    }
};

std::vector<Layer> readLayers(Reading& reading)
{
    std::vector<Layer> layers;
    UniqueIds ids;
    reading.read(LayerKind, [&](const Item&, const QJsonObject& json) {
        Layer layer;
        if (!layerFromJson(json, layer) || !ids.claim(layer.uuid))
            return false;
        layers.push_back(layer);
        return true;
    });
    return layers;
}

ElementList readElements(Reading& reading)
{
    ElementList elements;
    reading.read(
        ElementKind, [](const Item& item, const QJsonObject& json) { return holdsElementNumbers(item.name, json); },
        [&](const Item& item, const QJsonObject& json) {
            const DocElementExPtr element =
                elementFromJsonUnchecked(json, geometryFromJson(QString::fromStdString(item.name), json));
            if (element)
                elements.append(element);
            return element != nullptr;
        });
    return elements;
}

ToolpathGroupList readGroups(Reading& reading, ToolpathDocument* document)
{
    ToolpathGroupList groups;
    UniqueIds ids;
    reading.read(GroupKind, [&](const Item&, const QJsonObject& json) {
        const ToolpathGroupPtr group = ToolpathGroup::create(document);
        if (!group->fromJson(json) || !ids.claim(group->uuid()))
            return false;
        groups.append(group);
        return true;
    });

    reading.read(ToolpathKind, [&](const Item& item, const QJsonObject& json) {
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

QString OversizedEntry::message() const
{
    return QStringLiteral("The file cannot be opened: %1 in it would take more than %2 MB, far more than any design "
                          "holds. The file is damaged, or was made to do harm.")
        .arg(what)
        .arg(largest / MB);
}

StoredItems readStoredItems(ToolpathDocument* document, db::ApplicationFile& file, QStringList& warnings)
{
    kr::ThreadPool pool;
    Reading reading{file, pool, warnings};
    // In this order: a toolpath finds its group, and the groups come after the elements.
    StoredItems items;
    items.layers = readLayers(reading);
    items.elements = readElements(reading);
    items.groups = readGroups(reading, document);
    for (const ToolpathGroupPtr& group : std::as_const(items.groups))
        splitOlderVCarves(*group);
    reportUnknownTypes(file, warnings);
    return items;
}
