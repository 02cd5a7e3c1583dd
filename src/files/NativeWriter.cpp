/*
 * Turns a design into the entries of a native file. VLD_SaveV2 starts the G-code job on a pool
 * thread and calls writeDesign, which has two SVG pictures made in the background while a
 * DesignWriter stores the design part by part. The background tasks never touch the file: they
 * hand back results, which the calling thread stores once its own parts are in. A refusal, a
 * failure or a cancel ends the save early, and scope guards then wait for the tasks, which still
 * use the design.
 */
#include "files/NativeWriter.h"

#include "cad2d/BackgroundPool.h"
#include "cad2d/Uuid.h"
#include "elements/CoordinateRange.h"
#include "files/ApplicationFile.h"
#include "files/NativeFormat.h"
#include "files/SaveLog.h"
#include "files/SealedGcode.h"
#include "files/SvgExport.h"
#include "foundation/BinaryFileCompressed.h"
#include "foundation/Exception.h"
#include "foundation/ThreadPool.h"
#include "foundation/progress.h"
#include "relief/vlArtDoc.h"
#include "toolpaths/ToolpathManager.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSet>
#include <QtConcurrentRun>

#include <new>

using namespace NativeFormat;
using DocWriters::SvgSelection;

namespace {

constexpr char StillCalculatingText[] = "Toolpaths are still calculating.  No G-code was saved in file.";
/// Between two batches the save reports its progress, and can be cancelled.
constexpr qsizetype ElementsPerBatch = 500;

/// Compressing a large relief takes many seconds. This stream accepts nothing more once the save is cancelled.
class CancellableStream final : public kr::binary_file_writer_compressed {
public:
    explicit CancellableStream(const kr::progress& progress) : m_progress(progress) {}

    // Killed() is asked at each write, so a cancel takes hold at the next one instead of after the
    // whole relief. The 0 says that none of the bytes were taken.
    std::size_t write(std::size_t size, const void* bytes) override
    {
        return m_progress.Killed() ? 0 : binary_file_writer_compressed::write(size, bytes);
    }

private:
    const kr::progress& m_progress;
};

std::string jsonText(const QJsonObject& json)
{
    // The indentation is part of the text, so it counts towards the size limit that item() checks.
    return QJsonDocument(json).toJson(QJsonDocument::Indented).toStdString();
}

QString outOfRange(const QString& what)
{
    return QStringLiteral("%1 holds a number that is infinite or too large to be stored.").arg(what);
}

QString tooLarge(const QString& what, std::int64_t largest)
{
    return QStringLiteral("%1 is too large to be stored: a file holds no more than %2 MB of it, and could not be "
                          "opened again.")
        .arg(what)
        .arg(largest / StoredMegabyte);
}

/// Puts the parts of a design into a file. A failure of the storage shows in the file's error().
///
/// A number outside the coordinate range is never written: the part that holds it is refused, and named by refusal().
class DesignWriter {
public:
    DesignWriter(const CADDoc& document, db::ApplicationFile& file) : m_document(document), m_file(file) {}

    const QString& refusal() const { return m_refusal; }

    void writeLayers();
    /// False when cancelled or refused.
    bool writeElements(kr::progress& progress);
    void writeToolpaths();
    void writeValues();
    // False when the picture cannot be encoded as PNG. One that is too large gives true and shows
    // in refusal() instead.
    bool writeBackground();
    /// False also when cancelled.
    bool writeRelief(const kr::progress& progress);
    void writeNotes();

private:
    template <typename Record>
    void putParams(Record record);
    db::ApplicationFile::Item jsonItem(const char* type, const QString& id, const QString& name,
                                       const QJsonObject& json);
    db::ApplicationFile::Item item(const char* type, const QString& id, const QString& name, std::string text);

    const CADDoc& m_document;
    db::ApplicationFile& m_file;
    // Keys already given to items. The relief's fixed key is in from the start, so that no layer,
    // element or toolpath can take it.
    QSet<QString> m_usedKeys{ModelUuid};
    // Empty while nothing has been refused. Nothing clears it once it is set, so writeDesign may
    // run several steps before it asks.
    QString m_refusal;
};

void DesignWriter::writeLayers()
{
    for (const Layer& layer : m_document.layers())
        m_file.putItem(jsonItem(LayerType, layer.uuid, layer.name, layerToJson(layer)));
    // Opening a file fails without this entry, so it is written even when the id is empty.
    m_file.putParam(ActiveLayerParam, m_document.activeLayerId().toStdString());
}

bool DesignWriter::writeElements(kr::progress& progress)
{
    const ElementList elements = m_document.elements();
    progress.Begin(static_cast<int>(elements.size()));
    m_file.beginTransaction();
    // With 1200 elements the batches start at 0, 500 and 1000, and the last holds 200. A false
    // from SetCount ends the loop before the next batch is begun.
    for (qsizetype first = 0; first < elements.size() && progress.SetCount(static_cast<int>(first));
         first += ElementsPerBatch) {
        const ElementList batch = elements.mid(first, ElementsPerBatch);
        // Each element's text stands alone, and making them is a large part of the save.
        std::vector<std::string> texts(batch.size());
        // Each worker fills only its own range of `texts`, which has its full size beforehand, so
        // no lock is needed.
        kr::run_parallel(static_cast<int>(batch.size()), [&](int begin, int end) {
            for (int i = begin; i < end; ++i) {
                const QJsonObject json = elementToJson(batch[i]);
                // An empty text marks an element that must not be written: one that would not be read back.
                const bool inRange = isWithinCoordinateRange(json) && isWithinCoordinateRange(*batch[i]->geometry());
                texts[i] = inRange ? jsonText(json) : std::string();
            }
        });
        // The search runs in element order, so the first bad element of the batch is the one
        // named, whichever worker finished first. Nothing of this batch is stored.
        if (const auto refused = std::ranges::find(texts, std::string()); refused != texts.end()) {
            const DocElementExPtr& element = batch[refused - texts.begin()];
            m_refusal = outOfRange(QStringLiteral("The %1 %2").arg(element->geometry()->typeName(), element->id()));
            break;
        }
        // This stays on one thread, because item() changes m_usedKeys and may set m_refusal.
        std::vector<db::ApplicationFile::Item> items;
        for (qsizetype i = 0; i < batch.size(); ++i)
            items.push_back(item(ElementType, batch[i]->id(), batch[i]->geometry()->typeName(), std::move(texts[i])));
        m_file.putItems(items);
    }
    // Reached after a cancel or a refusal too, so that the transaction is never left open; the
    // result below tells the caller to give the file up.
    m_file.commitTransaction();
    // m_refusal may also come from writeLayers() or from an oversized element in an earlier batch,
    // neither of which stops the loop.
    return !progress.Killed() && m_refusal.isEmpty();
}

void DesignWriter::writeToolpaths()
{
    for (const ToolpathGroupPtr& group : m_document.toolpathManager()->groups()) {
        m_file.putItem(jsonItem(GroupType, group->uuid(), {}, group->toJson()));
        for (const ToolpathPtr& toolpath : group->toolpathList()) {
            QJsonObject json = toolpath->toJson();
            if (!isWithinCoordinateRange(json)) {
                m_refusal = outOfRange(QStringLiteral("The toolpath \"%1\"").arg(toolpath->name()));
                return;
            }
            // Groups and toolpaths are separate items, and this key is what ties a toolpath to its
            // group.
            json[GroupKey] = group->uuid();
            m_file.putItem(jsonItem(ToolpathType, toolpath->uuid(), toolpath->typeId(), json));
        }
    }
}

void DesignWriter::writeValues()
{
    m_file.putParam(VersionParam, Version);
    m_file.putParam("build_num", BuildNumber);
    // A program whose BuildNumber is below this value warns when it opens the file, but still
    // loads it.
    m_file.putParam(MinimumBuildParam, MinimumBuildNumber);
    // The reader needs every one of these and refuses the file otherwise, whereas a tiling or
    // background setting that is missing keeps its default.
    putParams(m_document.documentValues());
    putParams(m_document.tileSettings());
}

bool DesignWriter::writeBackground()
{
    // A document always has a picture, if only of one pixel.
    const CADDoc::background_settings background = m_document.backgroundSettings();
    putParams(background);
    QBuffer png;
    if (!png.open(QIODevice::WriteOnly) || !background.image.save(&png, "PNG"))
        return false;
    // The picture is stored all the same; writeDesign asks refusal() right after this call and
    // ends the save.
    if (png.size() > LargestBackground && m_refusal.isEmpty())
        m_refusal = tooLarge(QStringLiteral("The background image"), LargestBackground);
    m_file.putFile(BackgroundFile, png.data().toStdString());
    return true;
}

bool DesignWriter::writeRelief(const kr::progress& progress)
{
    CancellableStream stream(progress);
    if (!m_document.artDoc()->writeModel(stream))
        return false;
    std::string bytes = std::move(stream.Data());
    // A stream that is no longer open counts as failed, whatever bytes it gave.
    if (!stream.is_open())
        return false;
    if (std::ssize(bytes) > LargestModel && m_refusal.isEmpty())
        m_refusal = tooLarge(QStringLiteral("The 3-D model"), LargestModel);
    // Stored under a fixed key, by which the reader finds it, and so not through item(). The
    // reader rejects a relief with data whose version is not ModelVersion.
    m_file.putItem({ModelUuid, ModelType, ModelVersion, std::move(bytes), {}});
    return true;
}

void DesignWriter::writeNotes()
{
    std::string notes = m_document.notes().toStdString();
    // The limit counts bytes of UTF-8, not characters: an "é" takes two.
    if (std::ssize(notes) > LargestNotes && m_refusal.isEmpty())
        m_refusal = tooLarge(QStringLiteral("The text of the notes"), LargestNotes);
    m_file.putFile(NotesFile, notes);
    m_file.putParam(ShowNotesParam, m_document.showNotes());
    m_file.putFile("debug.txt", fmt::format("OS: Windows\nVL Build: {}\n", BuildNumber));
}

template <typename Record>
void DesignWriter::putParams(Record record)
{
    // The reader goes through its records with forEachParam as well, so both sides use the same
    // keys. Text is stored without a range check; every other value is checked as a double, a bool
    // as 0 or 1.
    forEachParam(record, [this]<typename Value>(const char* key, const Value& value) {
        if constexpr (std::is_same_v<Value, QString>) {
            m_file.putParam(key, value.toStdString());
        } else if (!isWithinCoordinateRange(static_cast<double>(value))) {
            // The first refusal is kept, and the remaining settings are still gone through.
            if (m_refusal.isEmpty())
                m_refusal = outOfRange(QStringLiteral("The setting \"%1\"").arg(key));
        } else {
            m_file.putParam(key, value);
        }
    });
}

db::ApplicationFile::Item DesignWriter::jsonItem(const char* type, const QString& id, const QString& name,
                                                 const QJsonObject& json)
{
    return item(type, id, name, jsonText(json));
}

db::ApplicationFile::Item DesignWriter::item(const char* type, const QString& id, const QString& name, std::string text)
{
    // Should two things share an id, the second must not take the place of the first in the file.
    const QString key = m_usedKeys.contains(id) ? newUuidString() : id;
    m_usedKeys.insert(key);
    // An oversized text is noted but still returned, so the caller goes on until refusal() is next
    // asked. The message gives the original id, not a replacement key.
    if (const std::int64_t largest = largestItem(type); std::ssize(text) > largest && m_refusal.isEmpty()) {
        const QString kind = QString::fromLatin1(type).replace('_', ' ');
        const QString what = name.isEmpty() ? QStringLiteral("The %1 %2").arg(kind, id)
                                            : QStringLiteral("The %1 \"%2\" (%3)").arg(kind, name, id);
        m_refusal = tooLarge(what, largest);
    }
    return {key.toStdString(), type, JsonVersion, std::move(text), name.toStdString()};
}

/// A stage that has nothing to do takes no share of the progress.
std::shared_ptr<kr::progress> stage(kr::progress& parent, bool hasWork)
{
    // A progress from Create() is no child of `parent`, so the callers can use it like the others
    // without a check for null.
    return hasWork ? parent.AddChild() : kr::progress::Create();
}

/// For the message of a failed save: what the exception being handled says.
QString failureText()
{
    // Must be called from within a catch block: a bare `throw` with no exception being handled
    // ends the program.
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return NotEnoughMemoryToSave;
    } catch (...) {
        return QString::fromStdString(kr::CurrentExceptionText().value_or("Unknown error"));
    }
}

/// The SVG text, or why it could not be made.
struct Picture {
    std::string svg;
    QString error;
};

// The tasks of a save catch what they throw: a future that holds an exception throws it again to whoever waits for
// it, and the guards that wait for these tasks when a save ends early must not throw.
QFuture<Picture> startPicture(const CADDoc* document, SvgSelection selection)
{
    // The pointer and the selection are captured by value, as this function returns before the
    // task is done. The design itself must outlive the task.
    return QtConcurrent::run(backgroundPool(), [=]() -> Picture {
        try {
            return {DocWriters::svgText(document, selection).toStdString(), {}};
        } catch (...) {
            return {{}, failureText()};
        }
    });
}

/// Empty unless a part could not be encoded.
QString writeDesign(const CADDoc* document, db::ApplicationFile& file, kr::progress& documentProgress,
                    kr::progress& reliefProgress)
{
    QFuture<Picture> preview = startPicture(document, SvgSelection::VisibleLayers);
    QFuture<Picture> all = startPicture(document, SvgSelection::AllElements);
    // Set up before the first part is written, so that each early return below waits for both
    // pictures.
    const auto awaitPictures = qScopeGuard([&] {
        // A future whose result was taken is no longer valid, and waiting for it would never end.
        for (QFuture<Picture>* picture : {&all, &preview}) {
            if (picture->isValid())
                picture->waitForFinished();
        }
    });

    const kr::Stopwatch total;
    DesignWriter writer(*document, file);
    writer.writeLayers();

    const kr::Stopwatch sinceStart;
    kr::LogInfo("VLD_SaveV2 START");
    // After a mere cancel refusal() is empty, and so is the text returned here; VLD_SaveV2
    // therefore asks Killed() as well.
    if (!writer.writeElements(documentProgress))
        return writer.refusal();
    logSaveStage("Elements", sinceStart);
    writer.writeToolpaths();
    logSaveStage("Toolpaths", sinceStart);
    writer.writeValues();
    if (!writer.writeBackground())
        return "The background image could not be stored.";
    // Covers the toolpaths, the settings and the background, which note a refusal without ending
    // the save themselves.
    if (!writer.refusal().isEmpty())
        return writer.refusal();
    documentProgress.Finish();

    // A cancel during the relief may end here with this text too. saveAsV2 looks for a cancel
    // before it uses the message, so the user is not told of a failure.
    if (!writer.writeRelief(reliefProgress))
        return "The 3-D model could not be stored.";
    if (!writer.refusal().isEmpty())
        return writer.refusal();
    reliefProgress.Finish();
    logSaveStage("Art Doc", sinceStart);

    // takeResult() blocks until the picture is finished. If both failed, the error of the picture
    // of all elements is the one reported.
    const Picture allPicture = all.takeResult();
    const Picture previewPicture = preview.takeResult();
    if (!allPicture.error.isEmpty() || !previewPicture.error.isEmpty())
        return allPicture.error.isEmpty() ? previewPicture.error : allPicture.error;
    file.beginTransaction();
    file.putFile("all.svg", allPicture.svg);
    file.putFile("preview.svg", previewPicture.svg);
    file.commitTransaction();
    logSaveStage("Save SVG", sinceStart);

    writer.writeNotes();
    logSaveStage("Document save", total);
    return writer.refusal();
}

} // namespace

bool VLD_SaveV2(CADDoc* document, db::ApplicationFile& file, const DocWriters::SaveOptions& options,
                ToolpathResults results, const std::shared_ptr<kr::progress>& progress, QString& message)
{
    const int toolpathCount = document->toolpathManager()->toolpathCount();
    // Without toolpaths there is no G-code to miss, so such a design is never reported as still
    // calculating.
    const bool stillCalculating = toolpathCount > 0 && results == ToolpathResults::StillCalculating;
    const bool sealsGcode = options.storeGcode && toolpathCount > 0 && !stillCalculating;

    progress->Split(1);
    const auto documentProgress = progress->Child(0);
    const auto reliefProgress = stage(*progress, document->artDoc()->componentCount() > 0);
    const auto postProgress = stage(*progress, sealsGcode);
    const auto compressProgress = stage(*progress, sealsGcode);

    // The job captures this function's locals by reference, among them both progress stages, so
    // these are made before it starts and must outlive it.
    QFuture<SealedGcode> gcode = QtConcurrent::run(backgroundPool(), [&] {
        try {
            return sealsGcode ? makeSealedGcode(document, options.passphrase, postProgress, compressProgress)
                              : SealedGcode();
        } catch (...) {
            SealedGcode lacking;
            lacking.error = QStringLiteral("The G-code could not be stored in the file: %1").arg(failureText());
            return lacking;
        }
    });
    // Declared after everything the job uses, and so run before any of it is destroyed.
    const auto awaitGcode = qScopeGuard([&] {
        // Only a save that ends early finds the job still at work.
        postProgress->Kill();
        compressProgress->Kill();
        gcode.waitForFinished();
    });

    file.putParam("num_toolpaths", toolpathCount);
    file.putParam("minimum_runvel_version", MinimumRunvelVersion);
    message = writeDesign(document, file, *documentProgress, *reliefProgress);
    if (!message.isEmpty() || progress->Killed())
        return false;

    const SealedGcode sealed = gcode.result();
    // The entry is empty when no G-code was to be sealed. The save then goes on without it, and an
    // error from the job becomes a remark rather than a failure.
    if (!sealed.entry.empty())
        file.putFileRaw("gcode.egc", sealed.entry);
    file.vacuum();

    // The calls that store entries are not checked one by one; their failures are picked up here,
    // after the last of them and the vacuum.
    message = QString::fromStdString(file.error());
    if (!message.isEmpty() || progress->Killed())
        return false;
    // From here on the save has succeeded, and the message only says what the file lacks. For
    // unfinished toolpaths saveAsV2 shows its own text instead.
    message = stillCalculating ? StillCalculatingText : sealed.error;
    progress->Finish();
    return true;
}
