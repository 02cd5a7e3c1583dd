#include "files/NativeReader.h"

#include "document/DocActions.h"
#include "elements/CoordinateRange.h"
#include "files/ApplicationFile.h"
#include "files/NativeFormat.h"
#include "files/StoredItems.h"
#include "foundation/BinaryFileCompressed.h"
#include "relief/vlArtDoc.h"
#include "toolpaths/ToolpathManager.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>

using namespace NativeFormat;

namespace {

constexpr char FromNewerVersion[] =
    "This file is from a newer version of Velmora.  Some features may not load correctly.";
constexpr char ModelDamaged[] = "The 3-D model could not be read; some or all of its components were skipped.";

/// Everything in a file but its items.
struct StoredValues {
    QString activeLayerId;
    DocumentValues job;
    TileSettings tiling;
    CADDoc::background_settings background;
    DocumentNotes notes;
};

enum class Param { Read, Missing, Unreadable };

/// The whole of a stored number; SQLite keeps every parameter as text. A text that is a number only in part ("1.2.3",
/// "12abc", "0x10"), or no number at all, gives nothing, as does a number that no length can be.
std::optional<double> storedNumber(const std::string& text)
{
    double number = 0.0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || last != end || !isWithinCoordinateRange(number))
        return std::nullopt;
    return number;
}

/// Leaves `value` as it was unless the key is there and holds what `value` can be, in full.
template <typename Value>
Param readParam(db::ApplicationFile& file, const char* key, Value& value)
{
    std::string stored;
    if (!file.getParam(key, stored))
        return Param::Missing;
    if constexpr (std::is_same_v<Value, QString>) {
        value = QString::fromStdString(stored);
    } else {
        const std::optional<double> number = storedNumber(stored);
        if (!number)
            return Param::Unreadable;
        if constexpr (std::is_same_v<Value, bool>) {
            value = *number != 0.0;
        } else if constexpr (std::is_integral_v<Value>) {
            if (*number != std::trunc(*number) || *number < std::numeric_limits<Value>::min() ||
                *number > std::numeric_limits<Value>::max())
                return Param::Unreadable;
            value = static_cast<Value>(*number);
        } else {
            value = static_cast<Value>(*number);
        }
    }
    return Param::Read;
}

QString unreadableParam(const char* key)
{
    return QStringLiteral("The file's \"%1\" setting holds no value that a design can hold; it keeps its default.")
        .arg(key);
}

/// True when every one was there and could be read; else `faulty`, when given, names the first that was not. The
/// others keep their values. Those that were there but could not be read are named in `unreadable`, when given.
template <typename Record>
bool readParams(db::ApplicationFile& file, Record& record, const char** faulty = nullptr,
                QStringList* unreadable = nullptr)
{
    bool complete = true;
    forEachParam(record, [&](const char* key, auto& value) {
        const Param read = readParam(file, key, value);
        if (read == Param::Read)
            return;
        if (complete && faulty)
            *faulty = key;
        complete = false;
        if (read == Param::Unreadable && unreadable)
            unreadable->append(unreadableParam(key));
    });
    return complete;
}

QString couldNotRead(const char* what)
{
    return QStringLiteral("The %1 could not be read and was skipped.").arg(what);
}

/// Empty for a file that is missing or damaged; only the second earns a warning. Throws OversizedEntry for one larger
/// than `largest` bytes.
std::string readFile(db::ApplicationFile& file, const char* name, const char* what, std::int64_t largest,
                     QStringList& warnings)
{
    if (file.fileSize(name).value_or(0) > largest)
        throw OversizedEntry{QStringLiteral("the %1").arg(what), largest};
    std::string bytes;
    file.clearError();
    if (!file.getFile(name, bytes) && !file.error().empty())
        warnings.append(couldNotRead(what));
    return bytes;
}

QImage readBackgroundImage(db::ApplicationFile& file, QStringList& warnings)
{
    constexpr char what[] = "background image";
    const std::string png = readFile(file, BackgroundFile, what, LargestBackground, warnings);
    const QImage image = QImage::fromData(QByteArrayView(png), "PNG");
    if (image.isNull() && !png.empty())
        warnings.append(couldNotRead(what));
    return image;
}

std::optional<StoredValues> readValues(db::ApplicationFile& file, QStringList& warnings)
{
    StoredValues values;
    const char* faulty = ActiveLayerParam;
    if (readParam(file, ActiveLayerParam, values.activeLayerId) != Param::Read ||
        !readParams(file, values.job, &faulty)) {
        warnings.append(QStringLiteral("The file's \"%1\" setting is missing, or holds no value that a design can "
                                       "hold.")
                            .arg(faulty));
        return std::nullopt;
    }

    file.clearError();
    QStringList unreadable;
    readParams(file, values.tiling, nullptr, &unreadable);
    readParams(file, values.background, nullptr, &unreadable);
    if (!file.error().empty())
        warnings.append("The file is damaged; check its tiling and background settings.");
    warnings.append(unreadable);
    values.background.image = readBackgroundImage(file, warnings);
    values.notes.text =
        QString::fromUtf8(readFile(file, NotesFile, "text of the notes", LargestNotes, warnings).c_str());

    const auto expect = [&](const char* key, auto& value) {
        const Param read = readParam(file, key, value);
        if (read == Param::Missing)
            warnings.append(QStringLiteral("The file lacks its \"%1\" entry and may be damaged.").arg(key));
        else if (read == Param::Unreadable)
            warnings.append(unreadableParam(key));
    };
    int version = 0;
    int minimumBuild = 0;
    expect(VersionParam, version);
    expect(MinimumBuildParam, minimumBuild);
    expect(ShowNotesParam, values.notes.show_notes);
    if (minimumBuild > BuildNumber)
        warnings.append(FromNewerVersion);
    return values;
}

/// The checksum comes last, so damage that still decodes shows only at the stream's end.
bool endsIntact(kr::binary_file_reader_compressed& stream)
{
    char rest[4096];
    while (stream.read(sizeof rest, rest) > 0) {
    }
    return stream.is_open();
}

/// The stored relief, still packed in its own stream; nothing when the file has a relief that cannot be read.
std::optional<std::string> readReliefStream(db::ApplicationFile& file)
{
    if (file.itemSize(ModelUuid).value_or(0) > LargestModel)
        throw OversizedEntry{"the 3-D model", LargestModel};
    db::ApplicationFile::Item item;
    file.clearError();
    if (!file.getItem(ModelUuid, item))
        return file.error().empty() ? std::optional(std::string()) : std::nullopt;
    if (!item.data.empty() && item.version != ModelVersion)
        return std::nullopt;
    return std::move(item.data);
}

/// Empty, or what to tell of a relief that could not be read whole.
QString readRelief(vlArtDoc& relief, std::optional<std::string> packed)
{
    if (!packed)
        return ModelDamaged;
    if (packed->empty())
        return {};
    try {
        kr::binary_file_reader_compressed stream(std::move(*packed));
        QString refusal;
        if (relief.readModel(stream, &refusal) && endsIntact(stream))
            return {};
        return refusal.isEmpty() ? ModelDamaged : refusal;
    } catch (const std::bad_alloc&) {
        return ModelDamaged;
    }
}

void replaceDesign(CADDoc& document, const StoredValues& values, const StoredItems& items)
{
    document.toolpathManager()->waitForCalculations();
    document.clear();
    // The relief brings its own resolution.
    document.setDocumentValues(values.job, static_cast<int>(art::DocResolution::OneMillion));
    document.setBackground(values.background);
    document.setTileSettings(values.tiling);
    document.setLayers(items.layers, values.activeLayerId);
    document.ensureDefaultLayer();
    document.addElements(items.elements);
    document.setNotes(values.notes);
}

} // namespace

bool VLD_LoadV2(CADDoc* document, db::ApplicationFile& file, LoadMode mode, QStringList& warnings)
{
    warnings.clear();
    // All that can be large is read before the design is touched, so that a file which cannot be read leaves it as it
    // was.
    std::optional<StoredItems> items;
    std::optional<StoredValues> values;
    std::optional<std::string> relief;
    try {
        items = readStoredItems(document, file, warnings);
        if (mode == LoadMode::Open) {
            values = readValues(file, warnings);
            if (!values)
                return false;
            relief = readReliefStream(file);
        }
    } catch (const OversizedEntry& entry) {
        warnings.append(entry.message());
        return false;
    } catch (const std::bad_alloc&) {
        warnings.append(NotEnoughMemoryToOpen);
        return false;
    }
    if (mode == LoadMode::Insert) {
        document->pushUndo(DocActions::addToDocument(document, items->layers, items->elements, items->groups));
        return true;
    }

    try {
        replaceDesign(*document, *values, *items);
        if (const QString problem = readRelief(*document->artDoc(), std::move(relief)); !problem.isEmpty())
            warnings.append(problem);

        ToolpathManager* toolpaths = document->toolpathManager();
        toolpaths->clear();
        for (const ToolpathGroupPtr& group : items->groups)
            toolpaths->appendGroup(group);
        toolpaths->startRebuildTimer();
    } catch (const std::bad_alloc&) {
        // Half of the design would pass for the file's, so it becomes a new, empty one.
        items.reset();
        document->clear();
        warnings.append(NotEnoughMemoryToOpen);
        return false;
    }

    document->markSaved();
    emit document->fileLoaded();
    return true;
}
