/*
 * Checks what remains when saving or opening goes wrong: the old file byte for byte after a failed
 * save, the open design after a failed load, and all that is still readable after partial damage.
 * The tests take the bytes of the file or the stored form of the design first, then obstruct the
 * save or damage the file, and compare at the end. Where a test has subcases, doctest runs its
 * body again for each with a new fixture, so the checks after the last subcase apply to each of
 * them. A subcase that is meant to succeed has to return before them.
 */
#include "Designs.h"
#include "elements/NewElements.h"
#include "elements/PathGeometry.h"
#include "elements/RectangleGeometry.h"
#include "files/DocLoaders.h"
#include "files/NativeFormat.h"
#include "files/NativeSave.h"
#include "foundation/BinaryFileCompressed.h"
#include "foundation/progress.h"
#include "support/FailingAllocations.h"
#include "support/FullDisk.h"
#include "support/model/ModelBytes.h"
#include "support/model/Reliefs.h"
#include "support/model/Toolpaths.h"
#include "support/model/Vectors.h"
#include "toolpaths/kinds/ContourToolpath.h"

#include <QDir>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThreadPool>

#include <fmt/format.h>

#include <cmath>
#include <limits>

using Status = DocWriters::SaveResult::Status;

TEST_CASE_FIXTURE(SavedDesign, "a save that is cancelled or fails leaves the old file whole and the design unsaved")
{
    const QByteArray before = contentOf(path);
    // Gives the design a change that is not in the file, so that needsSave at the end has
    // something to report.
    doc.setRetract(7);

    SUBCASE("cancelled at once")
    {
        // The callback stands in for the progress dialog: it gets the progress and the running
        // task, and returning true means that the user cancelled. Here the task is told to stop
        // before it is waited for.
        const auto cancel = [](const auto& progress, QFuture<void> task) {
            progress->Kill();
            task.waitForFinished();
            return true;
        };
        CHECK(DocWriters::saveAsV2(cancel, &doc, path).status == Status::Cancelled);
    }
    SUBCASE("cancelled at the last moment")
    {
        // The task is never told to stop and runs to its end, yet the answer is still a
        // cancellation. The finished result must not take the place of the old file.
        const auto cancel = [](const auto&, QFuture<void> task) {
            task.waitForFinished();
            return true;
        };
        CHECK(DocWriters::saveAsV2(cancel, &doc, path).status == Status::Cancelled);
    }
    SUBCASE("the disk fills")
    {
        // Room for nothing, for half of the old file, and for all of it but one byte, so that
        // writing breaks off at different points.
        for (const rlim_t room : {qsizetype(0), before.size() / 2, before.size() - 1}) {
            const auto result = withFullDisk(room, [&] { return DocWriters::saveAsV2({}, &doc, path); });
            CHECK(result.status == Status::Failed);
            CHECK(result.message.contains("design.vld"));
            // This is the system's text for EFBIG, the error of a write beyond the limit on file
            // size.
            CHECK(result.message.endsWith(": File too large"));
        }
    }
    SUBCASE("the folder does not exist")
    {
        // The target is another path here, so the checks below also show that a failed save under
        // a new name does not rename the design.
        CHECK(DocWriters::saveAsV2({}, &doc, folder.filePath("no/such.vld")).status == Status::Failed);
    }
    SUBCASE("memory runs out on any of the threads that write the file")
    {
        // Each of the pictures, the G-code and the items is larger than this.
        CPolyline2d wave;
        // Makes 5001 points along x from 0 to 250, with y swinging between 9 and 11.
        for (int i = 0; i <= 5000; ++i)
            wave.AddPoint(i * 0.05, 10.0 + std::sin(i * 0.1));
        const DocElementExPtr element = vectors::polyline(wave);
        doc.addElements({element});
        addToolpath<ContourToolpath>(doc, {element});
        // Without the wait the save would leave the G-code out, and its thread would never run
        // short of memory.
        REQUIRE(waitForToolpaths(doc));
        // With a limit of 16 KiB more allocations fail than with 64 KiB, so the save may break off
        // at different places.
        for (const std::size_t smallest : {std::size_t{16} << 10, std::size_t{64} << 10}) {
            failAllocationsFrom(smallest);
            const auto result = DocWriters::saveAsV2({}, &doc, path);
            // Switched off before the checks, which need memory of their own to report.
            failAllocationsFrom(0);
            CHECK(result.status == Status::Failed);
            CHECK(result.message.endsWith(": Not enough memory"));
        }
    }

    CHECK(contentOf(path) == before);
    // Hidden files are listed as well, so that a temporary file left behind by the save would
    // show.
    CHECK(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden) == QStringList{"design.vld"});
    CHECK(doc.needsSave());
    CHECK(doc.fileName() == path);
}

TEST_CASE_FIXTURE(SavedDesign, "a save refuses a number beyond the coordinate range and names what holds it")
{
    const QByteArray before = contentOf(path);
    constexpr double infinite = std::numeric_limits<double>::infinity();

    SUBCASE("in an element")
    {
        // The second has every number in range, but not its outline, and would not be read back.
        const ElementGeometryPtr geometries[] = {PathGeometry::fromPoints({{0, 0}, {infinite, 5}}),
                                                 RectangleGeometry::create({9e8, 0}, 9e8, 10)};
        // Each geometry is removed again before the next is added, so that the refusal can only
        // concern the one under test.
        for (const ElementGeometryPtr& geometry : geometries) {
            const ElementList far = makeElements({geometry});
            doc.addElements(far);
            const auto result = DocWriters::saveAsV2({}, &doc, path);
            CHECK(result.status == Status::Failed);
            // An element is named by its id, as opposed to the toolpath below, which is named by
            // the name that the user sees.
            CHECK(result.message.contains(far.first()->id()));
            doc.removeElements(far);
        }
    }
    SUBCASE("in a document value")
    {
        // A finite number, but far beyond the range; the message has to give the key under which
        // the value is stored.
        doc.setRetract(9.2e18);
        const auto result = DocWriters::saveAsV2({}, &doc, path);
        CHECK(result.status == Status::Failed);
        CHECK(result.message.contains("\"retract\""));
    }
    SUBCASE("in a toolpath")
    {
        const auto toolpath = addToolpath<ContourToolpath>(doc);
        toolpath->setName("Deep");
        // Negative, to show that the bound holds on both sides of zero.
        toolpath->setStepdown(-1e300);
        const auto result = DocWriters::saveAsV2({}, &doc, path);
        CHECK(result.status == Status::Failed);
        CHECK(result.message.contains("\"Deep\""));
    }

    CHECK(contentOf(path) == before);
    CHECK(doc.needsSave());
}

TEST_CASE_FIXTURE(SavedDesign, "a save refuses a part larger than a file may hold, so that every saved design opens")
{
    const QByteArray before = contentOf(path);
    SUBCASE("notes")
    {
        // The letter n takes one byte in UTF-8, so this is one byte over the bound.
        doc.setNotes({QString(NativeFormat::LargestNotes + 1, 'n'), false});
        const auto result = DocWriters::saveAsV2({}, &doc, path);
        CHECK(result.status == Status::Failed);
        CHECK(result.message.contains("The text of the notes is too large to be stored"));
    }
    SUBCASE("a layer")
    {
        std::vector<Layer> layers = doc.layers();
        // The name alone fills the bound, and the JSON around it takes the layer over it.
        layers.front().name = QString(NativeFormat::LargestLayer, 'L');
        doc.setLayers(layers);
        const auto result = DocWriters::saveAsV2({}, &doc, path);
        CHECK(result.status == Status::Failed);
        CHECK(result.message.contains("The layer"));
        CHECK(result.message.contains("too large to be stored"));
    }
    SUBCASE("notes just within the bound are stored and come back")
    {
        const QString notes(NativeFormat::LargestNotes - 1, 'n');
        doc.setNotes({notes, false});
        REQUIRE(DocWriters::saveAsV2({}, &doc, path).status == Status::Saved);
        CADDoc reopened;
        REQUIRE(DocLoaders::openFile(&reopened, path));
        CHECK(reopened.notes() == notes);
        // This save succeeds and replaces the file, so the checks below, that nothing changed, do
        // not apply.
        return;
    }
    CHECK(contentOf(path) == before);
    CHECK(doc.needsSave());
}

TEST_CASE_FIXTURE(SavedDesign, "a file that cannot be read leaves the open design as it was")
{
    const QByteArray whole = contentOf(path);
    const QJsonArray before = storedForm(doc);
    // An unsaved change, which a failed load must not discard or mark as saved.
    doc.setRetract(7);

    // The ending of the name chooses the reader, so each format gets the same trials: no file at
    // all, an empty one, plain text, and the first 5000 bytes of a native file.
    for (const char* name : {"bad.vld", "bad.svg", "bad.dxf"}) {
        CHECK_FALSE(DocLoaders::openFile(&doc, folder.filePath(name)));
        for (const QByteArray& content : {QByteArray(), QByteArray("no drawing"), whole.left(5000)}) {
            makeFile(folder.filePath(name), content);
            CHECK_FALSE(DocLoaders::openFile(&doc, folder.filePath(name)));
        }
    }
    // The setting that a refusal names, where one is at fault.
    const std::pair<const char*, const char*> damages[] = {
        {"DROP TABLE sqlar", nullptr},
        {"DELETE FROM params WHERE key = 'retract'", "\"retract\""},
        {"DELETE FROM params WHERE key = 'active_layer'", "\"active_layer\""},
        {"UPDATE params SET value = '1e999' WHERE key = 'width'", "\"width\""},
        {"UPDATE params SET value = 1e308 WHERE key = 'zero_x'", "\"zero_x\""},
    };
    for (const auto& [damage, setting] : damages) {
        CAPTURE(damage);
        // Starts each damage from the whole file, so that the damages do not add up.
        makeFile(path, whole);
        runSql(path, damage);
        const DocLoaders::LoadResult opened = DocLoaders::openFile(&doc, path);
        CHECK_FALSE(opened);
        if (setting)
            CHECK(opened.warningText().contains(setting));
    }

    CHECK(storedForm(doc) == before);
    CHECK(doc.needsSave());
    CHECK(doc.fileName() == path);
}

TEST_CASE_FIXTURE(SavedDesign, "a file that is no design to open says why, whether it is opened or inserted")
{
    const QByteArray whole = contentOf(path);
    QByteArray badPageSize = whole;
    // Bytes 16 and 17 of an SQLite file hold the page size, high byte first. A 3 here gives 768 to
    // 1023, none of which is a power of two, as SQLite demands.
    badPageSize[16] = 3;
    const QString otherProgram = folder.filePath("other.vld");
    // A sound database, but without the tables of a design.
    runSql(otherProgram, "CREATE TABLE drawings(name TEXT);");
    const QString subfolder = folder.filePath("folder.vld");
    REQUIRE(QDir().mkdir(subfolder));

    // The line between damaged and not a design is the SQLite signature in the first 16 bytes.
    // Even the file cut to 60 bytes still has it, although its header of 100 bytes is incomplete,
    // while the plain text does not.
    const std::pair<QString, const char*> cases[] = {
        {folder.filePath("missing.vld"), "File does not exist."},
        {subfolder, "The file cannot be opened for reading."},
        {makeFile(folder.filePath("empty.vld"), {}), "The file is empty."},
        {makeFile(folder.filePath("cut.vld"), whole.left(5000)), "The file is damaged, or breaks off before its end."},
        {makeFile(folder.filePath("header.vld"), whole.left(60)), "The file is damaged, or breaks off before its end."},
        {makeFile(folder.filePath("page.vld"), badPageSize), "The file is damaged, or breaks off before its end."},
        {makeFile(folder.filePath("text.vld"), "no drawing"), "The file is not a Velmora design."},
        {otherProgram, "The file is not a Velmora design."},
    };
    for (const auto& [file, reason] : cases) {
        CAPTURE(file);
        for (const DocLoaders::LoadResult& result :
             {DocLoaders::openFile(&doc, file), DocLoaders::importFile(&doc, file)}) {
            CHECK_FALSE(result);
            // Exactly one reason, and the same one for opening and inserting.
            CHECK(result.warnings == QStringList(reason));
        }
    }
    CHECK(doc.fileName() == path);
    // A failed insertion must not leave an empty undo step behind.
    CHECK_FALSE(doc.canUndo());
}

TEST_CASE_FIXTURE(SavedDesign, "a partly damaged file opens with a warning that names what was skipped")
{
    // Gives the file a toolpath and its group, which some of the damages need.
    addToolpath<ContourToolpath>(doc)->setName("Outside");
    REQUIRE(DocWriters::saveAsV2({}, &doc, path).saved());
    const QByteArray whole = contentOf(path);

    // Each entry holds the damage, a part of the one warning expected, and how many of the six
    // elements remain. Renaming both path and line to an unknown kind leaves 4 and counts them as
    // "spiral (2)". Deleting the group costs the toolpath in it. Of the two settings deleted
    // together only "version" is reported, as tile_height has a default. The build number 877 is
    // one above the 876 that saved files name as their own build.
    const std::tuple<std::string, const char*, int> cases[] = {
        {"UPDATE items SET data = substr(data, 1, 40) WHERE name = 'circle'", "skipped: circle", 5},
        {"UPDATE items SET sz = 2000000000 WHERE name = 'rectangle'", "skipped: rectangle", 5},
        {"UPDATE items SET name = 'spiral' WHERE name IN ('path', 'line')", "skipped: spiral (2)", 4},
        {"UPDATE items SET type = 'sketch' WHERE name = 'text'", "skipped: sketch", 5},
        {"UPDATE items SET data = 'no JSON', sz = 0 WHERE name = 'Hidden'", "skipped: Hidden", 6},
        {"DELETE FROM items WHERE type = 'toolpath_group'", "skipped: Outside", 6},
        {"UPDATE items SET name = 'laser' WHERE type = 'toolpath'", "skipped: Outside", 6},
        {"UPDATE items SET data = substr(data, 1, 9), sz = 0 WHERE type = 'model'", "3-D model", 6},
        {"UPDATE items SET data = CAST(substr(data, 1, length(data) - 4) || 'oops' AS BLOB) WHERE type = 'model'",
         "3-D model", 6},
        {"UPDATE sqlar SET data = 'no PNG', sz = 0 WHERE name = 'background.png'", "background image", 6},
        {"UPDATE sqlar SET sz = 999 WHERE name = 'notes.txt'", "notes", 6},
        {"DELETE FROM params WHERE key IN ('version', 'tile_height')", "\"version\"", 6},
        {"UPDATE params SET value = 877 WHERE key = 'minimum_build_num'", "newer version", 6},
    };
    for (const auto& [damage, warning, elementCount] : cases) {
        makeFile(path, whole);
        runSql(path, damage);
        const DocLoaders::LoadResult result = DocLoaders::openFile(&doc, path);
        INFO(damage, ": ", result.warnings);
        CHECK(result.loaded);
        // One damage, one warning: a skipped item must not set off complaints about other parts.
        CHECK(result.warnings.size() == 1);
        CHECK(result.warningText().contains(warning));
        CHECK(doc.elements().size() == elementCount);
    }
}

// Blocks the only thread of Qt's global pool for the whole save. A save that needed that pool
// could not finish, and the wait below would run out.
TEST_CASE_FIXTURE(SavedDesign, "a save leaves alone the threads that Qt paints with")
{
    QThreadPool* painters = QThreadPool::globalInstance();
    // Lets earlier jobs end first, so that the blocking job gets the single thread.
    painters->waitForDone();
    const int count = painters->maxThreadCount();
    QSemaphore release;
    painters->setMaxThreadCount(1);
    painters->start([&] { release.acquire(); });
    // Runs on every way out of the test. The semaphore has to be released before the wait, which
    // would otherwise never return, and the old thread count is restored for the tests that
    // follow.
    const auto restore = qScopeGuard([&] {
        release.release();
        painters->waitForDone();
        painters->setMaxThreadCount(count);
    });

    const auto wait = [](const auto&, QFuture<void> task) {
        // Waits up to a minute while events are still handled, so a save that needs the event loop
        // is not held up by the test.
        CHECK(QTest::qWaitFor([&] { return task.isFinished(); }, 60'000));
        return false;
    };
    CHECK(DocWriters::saveAsV2(wait, &doc, path).saved());
}

TEST_CASE_FIXTURE(SavedDesign,
                  "a relief larger than any resolution makes is refused with the reason, and the rest opens")
{
    doc.artDoc()->setComponents({reliefs::pill({10, 10, 0}, {30, 20, 0}, 4, 3)}, vlArtDoc::Rebuild::Later);
    // The first height map now claims 20000 by 20000 cells, 400 million in all, so a reader that
    // trusted the claim would ask for memory on that scale.
    const std::string bomb = reliefs::withFirstMapSized(reliefs::written(*doc.artDoc()), 20000, 20000);
    // Saved with the sound relief first, so that there is a model row for the UPDATE to replace.
    REQUIRE(DocWriters::saveAsV2({}, &doc, path).saved());
    kr::binary_file_writer_compressed stream;
    REQUIRE(stream.write(bomb.size(), bomb.data()) == bomb.size());
    const std::string model = std::move(stream.Data());
    // A hex literal carries the binary stream through SQL text. The stream is packed once more as
    // the other items are, with its length before packing as the size, so that the reader gets as
    // far as the height map.
    runSql(path, fmt::format("UPDATE items SET data = sqlar_compress(X'{}'), sz = {} WHERE type = 'model';",
                             QByteArray::fromStdString(model).toHex().toStdString(), model.size()));

    const DocLoaders::LoadResult result = DocLoaders::openFile(&doc, path);
    CHECK(result.loaded);
    CHECK(
        result.warningText().toStdString() ==
        "The 3-D model holds a height map of 20000 by 20000 cells, more than any resolution makes, and was not read.");
    // The model is dropped as a whole, while the six elements stay.
    CHECK(doc.artDoc()->componentCount() == 0);
    CHECK(doc.elements().size() == 6);
    reliefs::waitForComposite(*doc.artDoc());
}
