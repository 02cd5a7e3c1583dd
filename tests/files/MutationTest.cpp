// Damaged files must not crash, hang or exhaust memory. These tests mean most under the sanitizers, and for longer:
//
//     VELMORA_MUTATION_SECONDS=120 build/asan/bin/test_files --source-file='*MutationTest.cpp'
//
// An input that breaks us stays behind in its temporary folder. Keep it as a fixture.

#include "Designs.h"
#include "files/ApplicationFile.h"
#include "files/DocLoaders.h"
#include "files/DxfImport.h"
#include "files/DxfReader.h"
#include "files/NativeSave.h"
#include "files/Sqlite.h"
#include "files/SvgRasterizer.h"
#include "foundation/BinaryFileCompressed.h"

#include <QDeadlineTimer>
#include <QDir>

#include <random>

namespace {

// Floor for the rounds of each test. With VELMORA_MUTATION_SECONDS unset the deadline has already
// passed at the start, so exactly this many rounds run.
constexpr int LeastRounds = 30;

// Source of all damage in this file. Each loadMutants call starts a new one from the same seed, so
// a run repeats its mutants as long as the order and number of calls to the generator stay as they
// are.
class Mutator {
public:
    // Gives 0 to limit - 1. A limit of 0, as for an empty text, is raised to 1 so that the modulo
    // never divides by zero, and the result is then 0.
    qsizetype below(qsizetype limit) { return static_cast<qsizetype>(m_random() % std::max<qsizetype>(limit, 1)); }

    QByteArray scrambled(QByteArray bytes)
    {
        // Overwrites one to eight bytes in place, so the length stays the same. Empty input comes
        // back empty, as there is no byte to index.
        for (qsizetype edits = 1 + below(8); edits > 0 && !bytes.isEmpty(); --edits)
            bytes[below(bytes.size())] = static_cast<char>(m_random());
        return bytes;
    }

    QByteArray rewritten(QByteArray text)
    {
        static const QByteArrayList numbers = {"0", "-1", "3", "1e-30", "99999", "4e9", "1e38", "1e999", "nan"};
        for (qsizetype edits = 1 + below(4); edits > 0; --edits) {
            // Drawn anew for each edit, because the edit before may have shortened or lengthened
            // the text.
            const qsizetype at = below(text.size());
            // Cases 0 to 2 take one draw in eight each. The other five change a number, which
            // leaves the structure readable and so reaches deeper code.
            switch (below(8)) {
            case 0:
                text.remove(at, below(40));
                break;
            case 1:
                text.insert(at, text.mid(below(text.size()), below(200)));
                break;
            case 2:
                text = scrambled(text);
                break;
            default:
                replaceNextNumber(text, at, numbers[below(numbers.size())]);
            }
        }
        return text;
    }

private:
    // Takes a run of digits and dots as the number and leaves sign and exponent standing: "-1.5e3"
    // with "99999" becomes "-99999e3". With no digit after from, the run is empty and lies at the
    // end, so the number is appended.
    static void replaceNextNumber(QByteArray& text, qsizetype from, const QByteArray& number)
    {
        const auto isNumeric = [](char c) { return c == '.' || (c >= '0' && c <= '9'); };
        const auto first = std::find_if(text.cbegin() + from, text.cend(), isNumeric);
        text.replace(first - text.cbegin(), std::find_if_not(first, text.cend(), isNumeric) - first, number);
    }

    std::mt19937 m_random{static_cast<unsigned>(qEnvironmentVariableIntValue("VELMORA_MUTATION_SEED"))};
};

/// Takes a file down every road that it can take. True when a design came of it.
bool load(CADDoc& doc, const QString& path)
{
    if (path.endsWith(".dxf"))
        return importDxfAction(&doc, convertDxf(readDxf(path))) != nullptr;
    // The raster result is dropped, since only surviving the call counts. The same file then goes
    // on to openFile below.
    if (path.endsWith(".svg"))
        rasterizeSvgFile(path, 64, 1, 4);
    return DocLoaders::openFile(&doc, path).loaded;
}

// One document takes all the mutants in turn, so each load also has to cope with what the previous
// one left behind.
void loadMutants(const QString& suffix, const std::function<void(Mutator&, const QString& path)>& writeMutant)
{
    const QTemporaryDir folder(QDir::temp().filePath("velmora-mutant-XXXXXX"));
    const QString path = folder.filePath("mutant." + suffix);
    const QDeadlineTimer deadline(std::chrono::seconds(qEnvironmentVariableIntValue("VELMORA_MUTATION_SECONDS")));
    Mutator mutator;
    CADDoc doc;
    int rounds = 0;
    int loaded = 0;
    for (; rounds < LeastRounds || !deadline.hasExpired(); ++rounds) {
        writeMutant(mutator, path);
        loaded += load(doc, path) ? 1 : 0;
        // No event loop runs here, so events that a load has posted are delivered by hand before
        // the next mutant arrives.
        QCoreApplication::sendPostedEvents();
    }
    MESSAGE(loaded, " of ", rounds, " mutants loaded");
    // Guards against mutants so broken that they are refused at the door and test nothing behind
    // it. After 30 rounds, 30 / 4 is 7, so at least 8 must have loaded.
    CHECK(loaded > rounds / 4);
}

QByteArray scrambledModel(Mutator& mutator, const std::string& stream)
{
    // Room for 1 MiB of unpacked model; the resize then cuts it to the length that the reader
    // reports.
    QByteArray plain(1 << 20, '\0');
    plain.resize(kr::binary_file_reader_compressed(stream).read(plain.size(), plain.data()));
    kr::binary_file_writer_compressed writer;
    writer.write(plain.size(), mutator.scrambled(plain).constData());
    return QByteArray::fromStdString(writer.Data());
}

/// Damage inside a payload, which the checksums of the packed form would otherwise keep from its reader.
void mutateOneItem(Mutator& mutator, const QString& path)
{
    const auto database = db::Sqlite::open(path.toStdString(), db::Sqlite::Access::ReadWriteCreate);
    database->exec("PRAGMA synchronous = OFF");
    // The modulo keeps the offset inside the table: a draw of 57 among 20 items picks offset 17.
    const auto item = database->prepare(
        "SELECT id, type, sqlar_uncompress(data, sz) FROM items LIMIT 1 OFFSET ? % (SELECT count(*) FROM items)");
    REQUIRE((item->bindInt(1, mutator.below(1000)) && item->step()));
    const QByteArray data = item->getText(1) == "model"
                                ? scrambledModel(mutator, item->getString(2))
                                : mutator.rewritten(QByteArray::fromStdString(item->getString(2)));
    // A size of 0 makes sqlar_uncompress hand the data back as stored, so the damaged bytes need
    // no packing.
    const auto update = database->prepare("UPDATE items SET data = ?, sz = 0 WHERE id = ?");
    REQUIRE((update->bindBlob(1, data.toStdString()) && update->bindInt(2, item->getInt(0)) && update->run()));
}

} // namespace

TEST_CASE("mutated DXF files are survived")
{
    const QByteArrayList drawings = {contentOf(TEST_DATA_DIR "/curves.dxf"), contentOf(TEST_DATA_DIR "/inserts.dxf")};
    loadMutants("dxf", [&](Mutator& mutator, const QString& path) {
        const QByteArray& drawing = drawings[mutator.below(drawings.size())];
        // Keeps only the stretch from the BLOCKS section up to OBJECTS, so that the few edits land
        // in geometry and not in header or tables.
        const qsizetype blocks = drawing.indexOf("  0\nSECTION\n  2\nBLOCKS");
        makeFile(path, mutator.rewritten(drawing.mid(blocks, drawing.indexOf("OBJECTS") - blocks)));
    });
}

TEST_CASE("mutated SVG files are survived")
{
    const QByteArray drawing = contentOf(TEST_DATA_DIR "/drawing.svg");
    loadMutants("svg", [&](Mutator& mutator, const QString& path) { makeFile(path, mutator.rewritten(drawing)); });
}

TEST_CASE_FIXTURE(SavedDesign, "mutated native files are survived")
{
    addEveryComponentKind(doc);
    addEveryToolpathKind(doc);
    REQUIRE(DocWriters::saveAsV2({}, &doc, path).saved());
    doc.clear();

    const QByteArray design = contentOf(path);
    loadMutants("vld", [&](Mutator& mutator, const QString& mutant) {
        // Half of the mutants keep a sound database with one damaged item; the other half have
        // bytes of the database file itself overwritten.
        const bool withinItem = mutator.below(2) == 0;
        makeFile(mutant, withinItem ? design : mutator.scrambled(design));
        if (withinItem)
            mutateOneItem(mutator, mutant);
    });
}
