#include "Designs.h"
#include "elements/CircleGeometry.h"
#include "elements/NewElements.h"
#include "elements/TextGeometry.h"
#include "files/DocLoaders.h"
#include "files/NativeSave.h"
#include "files/Sqlite.h"

#include <QProcess>

#include <sqlite3.h>
#include <sys/resource.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::int64_t MB = 1000 * 1000;
/// Enough for the driver to open any real design of these tests, and far too little for what the bombs unpack to.
constexpr rlim_t MemoryCap = rlim_t{1536} << 20;
/// Enough to open the design of the export test, and too little to write it out as SVG text.
constexpr rlim_t ExportCap = rlim_t{900} << 20;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
/// A sanitizer reserves terabytes of address space for its own records, so under one the driver runs uncapped.
constexpr bool CanCapMemory = false;
#else
constexpr bool CanCapMemory = true;
#endif

/// A zlib stream of `head`, then `unit` repeated, then `tail`: `size` bytes in all, from a few hundred kilobytes.
std::string deflated(std::string_view head, std::string_view unit, std::int64_t size, std::string_view tail = {})
{
    z_stream stream{};
    REQUIRE(deflateInit(&stream, Z_DEFAULT_COMPRESSION) == Z_OK);
    std::string packed;
    char buffer[1 << 16];
    const auto feed = [&](std::string_view bytes, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream.avail_in = static_cast<uInt>(bytes.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            packed.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0);
    };

    std::string many;
    while (many.size() < (std::size_t{1} << 20))
        many += unit;
    std::int64_t left = size - std::ssize(head) - std::ssize(tail);
    feed(head, Z_NO_FLUSH);
    for (; left >= std::ssize(many); left -= std::ssize(many))
        feed(many, Z_NO_FLUSH);
    for (; left >= std::ssize(unit); left -= std::ssize(unit))
        feed(unit, Z_NO_FLUSH);
    feed(tail, Z_FINISH);
    deflateEnd(&stream);
    return packed;
}

/// Stores `packed` as the content of `count` items, each recorded as unpacking to `size` bytes.
void addItems(const QString& path, const char* type, const char* name, const std::string& packed, std::int64_t size,
              int count = 1)
{
    const auto database = db::Sqlite::open(path.toStdString(), db::Sqlite::Access::ReadWriteCreate);
    const auto insert =
        database->prepare("INSERT INTO items (uuid, name, type, version, sz, data) VALUES (?, ?, ?, 'J1', ?, ?);");
    for (int i = 0; i < count; ++i) {
        REQUIRE((insert->bindText(1, "crafted-" + std::to_string(i)) && insert->bindText(2, name) &&
                 insert->bindText(3, type) && insert->bindInt(4, size) && insert->bindBlob(5, packed) &&
                 insert->run()));
    }
}

void replaceNotes(const QString& path, const std::string& packed, std::int64_t size)
{
    const auto database = db::Sqlite::open(path.toStdString(), db::Sqlite::Access::ReadWriteCreate);
    const auto update = database->prepare("UPDATE sqlar SET sz = ?, data = ? WHERE name = 'notes.txt';");
    REQUIRE((update->bindInt(1, size) && update->bindBlob(2, packed) && update->run() && database->changes() == 1));
}

/// An element whose text is nothing but points, as densely as JSON allows.
std::string elementOfPoints(std::int64_t size)
{
    return deflated(R"({"geometryType": "path", "id": "dense", "nodes": [)", "[1.25,2.5],", size, "[0,0]]}");
}

/// The driver's exit code and what it printed on its error stream, when it runs with little memory.
std::pair<int, QString> convertWithLittleMemory(const QString& input, const QString& output, rlim_t cap = MemoryCap)
{
    QProcess drive;
    drive.setProgram(QCoreApplication::applicationDirPath() + "/velmora-drive");
    drive.setArguments({"convert", input, output});
    // The allocator gives threads that happen to meet in it arenas of their own, each holding address space; with one
    // arena a run needs as much of it whatever the threads do, and however busy the machine is.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MALLOC_ARENA_MAX", "1");
    drive.setProcessEnvironment(environment);
    drive.setChildProcessModifier([cap] {
        const rlimit memory{cap, cap};
        const rlimit noCore{0, 0};
        if (CanCapMemory)
            setrlimit(RLIMIT_AS, &memory);
        setrlimit(RLIMIT_CORE, &noCore);
    });
    drive.start();
    REQUIRE(drive.waitForFinished(-1));
    const QString errors = QString::fromUtf8(drive.readAllStandardError());
    return {drive.exitStatus() == QProcess::NormalExit ? drive.exitCode() : -1, errors};
}

} // namespace

TEST_CASE_FIXTURE(SavedDesign, "a file whose parts would unpack to more than any design holds is refused unread")
{
    const QByteArray whole = contentOf(path);
    const QJsonArray before = storedForm(doc);
    const QString bomb = folder.filePath("bomb.vld");
    const QString output = folder.filePath("out.svg");

    const std::tuple<const char*, std::function<void()>, const char*> cases[] = {
        {"an element of 300 MB of points",
         [&] { addItems(bomb, "element", "path", elementOfPoints(300 * MB), 300 * MB); },
         "an element in it would take more than 64 MB"},
        {"a layer with a name of 300 MB",
         [&] {
             addItems(bomb, "layer", "Bomb", deflated(R"({"name": ")", "A", 300 * MB, R"(", "uuid": "bomb"})"),
                      300 * MB);
         },
         "a layer in it would take more than 1 MB"},
        {"a toolpath of 300 MB of zeros",
         [&] { addItems(bomb, "toolpath", "contour", deflated({}, std::string(1, '\0'), 300 * MB), 300 * MB); },
         "a toolpath in it would take more than 64 MB"},
        {"notes of 700 MB", [&] { replaceNotes(bomb, deflated({}, "notes ", 700 * MB), 700 * MB); },
         "the text of the notes in it would take more than 16 MB"},
    };
    for (const auto& [name, craft, message] : cases) {
        INFO(std::string(name));
        makeFile(bomb, whole);
        craft();
        CHECK(contentOf(bomb).size() < 2 * MB);

        const DocLoaders::LoadResult opened = DocLoaders::openFile(&doc, bomb);
        CHECK_FALSE(opened);
        CHECK(opened.warningText().contains(message));
        // Inserting a design takes neither its notes nor its values.
        if (const DocLoaders::LoadResult inserted = DocLoaders::importFile(&doc, bomb); !inserted) {
            CHECK(inserted.warningText().contains(message));
        } else {
            CHECK(QString(message).startsWith("the text of the notes"));
            doc.undo();
        }
        CHECK(storedForm(doc) == before);
        CHECK(doc.fileName() == path);

        const auto [exitCode, errors] = convertWithLittleMemory(bomb, output);
        CHECK(exitCode == 1);
        CHECK(errors.contains(message));
    }
}

TEST_CASE_FIXTURE(SavedDesign, "items of a real size are unpacked a few at a time, however much they add up to")
{
    const qsizetype elementCount = doc.elements().size();
    constexpr int Count = 30;
    addItems(path, "element", "path", deflated({}, std::string(1, '\0'), 60 * MB), 60 * MB, Count);

    const auto [exitCode, errors] = convertWithLittleMemory(path, folder.filePath("out.svg"));
    CHECK(exitCode == 0);
    CHECK(errors.contains("skipped: path (30)"));

    const DocLoaders::LoadResult result = DocLoaders::openFile(&doc, path);
    CHECK(result);
    CHECK(result.warningText().contains("skipped: path (30)"));
    CHECK(doc.elements().size() == elementCount);
}

TEST_CASE_FIXTURE(SavedDesign, "a design of 200,000 ordinary elements still opens")
{
    const qsizetype elementCount = doc.elements().size();
    runSql(path, R"(
        WITH RECURSIVE
            n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000),
            circle AS (SELECT uuid, CAST(sqlar_uncompress(data, sz) AS TEXT) AS json FROM items WHERE name = 'circle'
                       LIMIT 1),
            copies AS (SELECT printf('{copy-%06d}', i) AS id, CAST(replace(json, uuid, printf('{copy-%06d}', i)) AS BLOB)
                       AS json FROM n, circle)
        INSERT INTO items (uuid, name, type, version, sz, data)
            SELECT id, 'circle', 'element', 'J1', length(json), sqlar_compress(json) FROM copies;
    )");

    const DocLoaders::LoadResult result = DocLoaders::openFile(&doc, path);
    CHECK(result);
    CHECK(result.warnings.isEmpty());
    CHECK(doc.elements().size() == elementCount + 200'000);
    CHECK(doc.elementById("{copy-200000}") != nullptr);
}

TEST_CASE_FIXTURE(SavedDesign, "a part that SQLite has no memory to unpack fails the open, and is not taken for damage")
{
    const qsizetype elementCount = doc.elements().size();
    addItems(path, "element", "path", deflated({}, " ", 8 * MB), 8 * MB);
    doc.addElements(makeElements({CircleGeometry::create({5, 5}, 2)}));
    const QJsonArray before = storedForm(doc);

    constexpr sqlite3_int64 LittleMemory = 4 * MB;
    const sqlite3_int64 usual = sqlite3_hard_heap_limit64(LittleMemory);
    const DocLoaders::LoadResult result = DocLoaders::openFile(&doc, path);
    sqlite3_hard_heap_limit64(usual);
    CHECK_FALSE(result);
    CHECK(result.warningText() == "There is not enough memory to open this file.");
    CHECK(storedForm(doc) == before);

    const DocLoaders::LoadResult withMemory = DocLoaders::openFile(&doc, path);
    CHECK(withMemory);
    CHECK(withMemory.warningText().contains("skipped: path"));
    CHECK(doc.elements().size() == elementCount);
}

// Without a cap on its memory the driver has all that it needs, so under a sanitizer there is nothing to see.
TEST_CASE_FIXTURE(SavedDesign,
                  "an SVG export that runs out of memory fails with its reason" * doctest::skip(!CanCapMemory))
{
    // Small to store, and over a hundred megabytes of SVG text.
    const auto lines = TextGeometry::fromText(QTransform(), 8, 1, QString("W\n").repeated(10'000), QFont("Roboto"));
    doc.addElements(makeElements({lines, lines, lines, lines, lines, lines}));
    REQUIRE(DocWriters::saveAsV2({}, &doc, path).saved());

    const auto [exitCode, errors] = convertWithLittleMemory(path, folder.filePath("out.svg"), ExportCap);
    CHECK(exitCode == 1);
    CHECK(errors.contains("The file could not be saved: Not enough memory"));
    CHECK_FALSE(QFile::exists(folder.filePath("out.svg")));
}
