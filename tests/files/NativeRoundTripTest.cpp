/*
 * Saves designs and checks what comes back, by opening them again and by reading their rows with
 * nothing but SQLite, zlib and libsodium. The fixture supplies a document and the path of a file
 * that already holds it, so a test may read the file before it saves. G-code serves as the measure
 * for toolpaths: it is worked out before and after a trip, or unsealed from the file, and compared
 * as text. Toolpaths are calculated in the background, so gcodeOf waits for them first; a save
 * that comes too early stores no G-code.
 */
#include "Designs.h"
#include "files/DocLoaders.h"
#include "files/GcodeWriter.h"
#include "files/NativeSave.h"
#include "foundation/progress.h"
#include "output/CPostBrantle.h"
#include "support/model/Reliefs.h"
#include "support/model/Toolpaths.h"
#include "toolpaths/ToolpathTypes.h"
#include "toolpaths/kinds/ContourToolpath.h"

#include <QJsonDocument>

#include <sodium.h>
#include <sqlite3.h>
#include <zlib.h>

namespace {

std::string gcodeOf(CADDoc& doc)
{
    REQUIRE(waitForToolpaths(doc));
    QString error;
    return DocWriters::postProcessBuiltIn(&doc, makeBuiltinPost(kr::Dimension::Millimetres).get(),
                                          kr::progress::Create(), error);
}

// The size goes in as the room available and comes out as the true length. A caller who does not
// know the length may therefore pass an upper bound, but one that is too small fails the test.
QByteArray inflated(const QByteArray& stream, uLongf size)
{
    QByteArray bytes(size, '\0');
    REQUIRE(uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(stream.data()),
                       stream.size()) == Z_OK);
    return bytes.left(size);
}

/// The payload of the first row, read without any code of ours; null when there is no row.
QByteArray payload(const QString& path, const std::string& from)
{
    sqlite3* database = nullptr;
    sqlite3_stmt* query = nullptr;
    sqlite3_open_v2(qUtf8Printable(path), &database, SQLITE_OPEN_READONLY, nullptr);
    CHECK(sqlite3_prepare_v2(database, ("SELECT data, sz FROM " + from).c_str(), -1, &query, nullptr) == SQLITE_OK);
    QByteArray bytes;
    if (sqlite3_step(query) == SQLITE_ROW) {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(query, 0));
        // Copied at once, because SQLite's pointer does not outlive the statement.
        bytes = QByteArray(data, sqlite3_column_bytes(query, 0));
        // A stored size equal to the length marks data that was left uncompressed; otherwise it is
        // the size to unpack to.
        if (const int size = sqlite3_column_int(query, 1); size != bytes.size())
            bytes = inflated(bytes, size);
    }
    sqlite3_finalize(query);
    sqlite3_close(database);
    return bytes;
}

// The entry is the mark of 4 bytes, a nonce of 24 from offset 4, an authentication tag of 16 from
// offset 28, and the encrypted text from offset 44. The key is the SHA-256 of the passphrase.
// Decryption happens in place, which is why the entry is taken by value.
std::string unsealed(QByteArray entry, std::string_view passphrase)
{
    REQUIRE(entry.startsWith("VLV1"));
    unsigned char key[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(key, reinterpret_cast<const unsigned char*>(passphrase.data()), passphrase.size());
    auto* bytes = reinterpret_cast<unsigned char*>(entry.data());
    if (crypto_aead_xchacha20poly1305_ietf_decrypt_detached(bytes + 44, nullptr, bytes + 44, entry.size() - 44,
                                                            bytes + 28, nullptr, 0, bytes + 4, key) != 0)
        return "wrong key";
    // What was sealed is a zlib stream. Its unpacked G-code may be 1 MiB at most here.
    return inflated(entry.mid(44), 1 << 20).toStdString();
}

} // namespace

TEST_CASE_FIXTURE(SavedDesign, "a design with every kind of element, component and toolpath opens as it was saved")
{
    addEveryComponentKind(doc);
    addEveryToolpathKind(doc);
    const std::string gcode = gcodeOf(doc);
    // Makes sure that every toolpath was calculated without an error, so that the G-code
    // comparison below covers them all.
    for (const ToolpathPtr& toolpath : doc.toolpathManager()->allToolpaths()) {
        CAPTURE(toolpath->typeId());
        CHECK(doc.toolpathManager()->resultError(toolpath.get()).message == "");
    }
    REQUIRE(DocWriters::saveAsV2({}, &doc, path).saved());

    CADDoc opened;
    const DocLoaders::LoadResult result = DocLoaders::openFile(&opened, path);
    REQUIRE(result);
    CHECK(result.warnings == QStringList());
    CHECK(result.followUp == DocLoaders::FollowUp::ShowNotes);
    CHECK(opened.documentValues() == doc.documentValues());
    CHECK(opened.tileSettings() == doc.tileSettings());
    CHECK(opened.backgroundSettings() == doc.backgroundSettings());
    CHECK(opened.layers() == doc.layers());
    CHECK(opened.notes() == doc.notes());
    CHECK(opened.artDoc()->componentCount() == 6);
    // The first trip may shift an outline by rounding, hence a tolerance instead of equality.
    CHECK(distanceBetween(outlinesOf(opened.elements()), outlinesOf(doc.elements())) < 1e-6);
    // The extra parentheses hand doctest a plain bool, so that a failure does not print both
    // programs in full.
    CHECK((gcodeOf(opened) == gcode));
    CHECK_FALSE(opened.needsSave());

    // Once opened, a design must survive another save and load without any change at all, so this
    // comparison has no tolerance.
    const QJsonArray secondRound = storedForm(opened);
    REQUIRE(DocWriters::saveAsV2({}, &opened, path).saved());
    REQUIRE(DocLoaders::openFile(&doc, path));
    CHECK(storedForm(doc) == secondRound);
}

TEST_CASE_FIXTURE(SavedDesign, "plain SQLite, zlib and libsodium read the items and unseal the G-code")
{
    // Reads the file anew at each call, so it shows the state after the latest save.
    const auto sealedEntry = [&] { return payload(path, "sqlar WHERE name = 'gcode.egc'"); };
    CHECK(QJsonDocument::fromJson(payload(path, "items WHERE name = 'circle'")).object() ==
          elementToJson(doc.elements()[1]));
    CHECK(payload(path, "sqlar WHERE name = 'debug.txt'") == "OS: Windows\nVL Build: 876\n");
    CHECK(payload(path, "sqlar WHERE name = 'all.svg'").size() >
          payload(path, "sqlar WHERE name = 'preview.svg'").size());
    // Null means that there is no such row: a design without toolpaths gets no G-code entry.
    CHECK(sealedEntry().isNull());

    // Nothing has waited for the new toolpath yet. The save still succeeds, but leaves the G-code
    // out and says so.
    addToolpath<ContourToolpath>(doc, doc.elements().first(1));
    const DocWriters::SaveResult early = DocWriters::saveAsV2({}, &doc, path);
    CHECK(early.saved());
    CHECK(early.message.contains("Please save again"));
    CHECK(sealedEntry().isNull());

    const std::string gcode = gcodeOf(doc);
    CHECK(DocWriters::saveAsV2({}, &doc, path).message == "");
    const QByteArray first = sealedEntry();
    CHECK(unsealed(first, DocWriters::DefaultGcodePassphrase) == gcode);

    REQUIRE(DocWriters::saveAsV2({}, &doc, path, {.passphrase = "another"}).saved());
    CHECK(unsealed(sealedEntry(), "another") == gcode);
    CHECK(unsealed(first, "another") == "wrong key");
    // These 24 bytes are the nonce, which has to differ from save to save.
    CHECK(sealedEntry().mid(4, 24) != first.mid(4, 24));

    // Saving without G-code must also drop the entry that the save before had stored.
    REQUIRE(DocWriters::saveAsV2({}, &doc, path, {.storeGcode = false}).saved());
    CHECK(sealedEntry().isNull());
}

TEST_CASE_FIXTURE(SavedDesign, "an inserted file brings its elements and toolpaths as one undo step, and no job values")
{
    addToolpath<ContourToolpath>(doc, doc.elements().first(1));
    REQUIRE(DocWriters::saveAsV2({}, &doc, path).saved());

    CADDoc host;
    const DocumentValues values = host.documentValues();
    const QJsonArray before = storedForm(host);
    REQUIRE(DocLoaders::importFile(&host, path));
    CHECK(host.documentValues() == values);
    CHECK_FALSE(host.hasFileName());
    REQUIRE(host.elements().size() == 6);
    // Compared with the id that the element has in the host, so the link holds whether or not
    // inserting gives out new ids.
    CHECK(host.toolpathManager()->toolpathAt(0)->elementIds() == QStringList{host.elements()[0]->id()});
    host.undo();
    CHECK(storedForm(host) == before);
}

TEST_CASE_FIXTURE(SavedDesign, "two elements that share an id are both saved")
{
    // The copy of the first element takes the id of the second, which makes seven elements with
    // six ids.
    doc.addElement(doc.elements()[0]->copyWithId(doc.elements()[1]->id()));
    REQUIRE(DocWriters::saveAsV2({}, &doc, path).saved());
    REQUIRE(DocLoaders::openFile(&doc, path));
    CHECK(doc.elements().size() == 7);
}

TEST_CASE_FIXTURE(SavedDesign, "a V-carving of the older form opens as a linked pair in cutting order")
{
    doc.toolpathManager()->appendToolpath(createToolpath(&doc, "advanced_vcarve_toolpath", "vee"));
    REQUIRE(DocWriters::saveAsV2({}, &doc, path).saved());
    // Strips both link keys from the stored JSON to get the older form. The JSON functions need
    // plain text, hence the unpacking and the cast; a size of 0 marks the result as not
    // compressed.
    runSql(path, "UPDATE items SET data = json_remove(CAST(sqlar_uncompress(data, sz) AS TEXT), '$.link_uuid', "
                 "'$.link_type'), sz = 0 WHERE type = 'toolpath'");

    REQUIRE(DocLoaders::openFile(&doc, path));
    const ToolpathList toolpaths = doc.toolpathManager()->allToolpaths();
    REQUIRE(toolpaths.size() == 2);
    // The toolpath that was added comes second, and its partner is cut before it.
    CHECK(toolpaths[1]->uuid() == "vee");
    CHECK(toolpaths[1]->getLinked() == toolpaths[0]);
}
