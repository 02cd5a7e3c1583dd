/*
 * Exercises the storage layer from the SQL functions up: packing and unpacking inside SQLite, item
 * and file rows in an application file, and entries of a zip archive. The tests write through one
 * object and read back through it or a second one. The large batch is read with plain SQL to show
 * what really lies in its columns.
 */
#include "Designs.h"
#include "files/ApplicationFile.h"
#include "files/Sqlite.h"
#include "files/ZipReader.h"

#include <QTemporaryDir>

#include <zip.h>

TEST_CASE("the SQL functions pack and unpack, and believe no size that the data cannot have")
{
    const auto database = db::Sqlite::open(db::Sqlite::InMemory, db::Sqlite::Access::ReadWriteCreate);
    // The packed form starts with the unpacked size in groups of seven bits, high group first, the
    // last byte marked by its top bit. So 0 is 80, and 300 = 2 * 128 + 44 is 02 AC. The blob
    // 0F7F7F7FFF789C claims 4294967295 bytes with two bytes behind it, and gives NULL.
    for (const char* truth : {
             "hex(substr(compress(x''), 1, 1)) = '80'",
             "hex(substr(compress(zeroblob(300)), 1, 2)) = '02AC'",
             "uncompress(compress(zeroblob(70000))) = zeroblob(70000)",
             "uncompress(compress(x'')) = x''",
             "uncompress(x'0F7F7F7FFF789C') IS NULL",
             "sqlar_compress(x'0102030405') = x'0102030405'",
             "sqlar_compress(hex(zeroblob(50))) = hex(zeroblob(50))",
             "length(sqlar_compress(zeroblob(500))) < 50",
             "sqlar_uncompress(sqlar_compress(zeroblob(9000000)), 9000000) = zeroblob(9000000)",
             "sqlar_uncompress(x'0102', 0) = x'0102'",
         }) {
        CAPTURE(std::string(truth));
        const auto query = database->prepare(std::string("SELECT ") + truth);
        CHECK((query->step() && query->getBool(0)));
    }

    // The 500 zeros neither fit into 3 bytes nor grow to 900000000. Clearing the error first ties
    // the message to this round.
    for (const std::string size : {"3", "-1", "900000000", "1000000000000"}) {
        database->clearError();
        const auto query = database->prepare("SELECT sqlar_uncompress(sqlar_compress(zeroblob(500)), " + size + ")");
        CHECK_FALSE(query->step());
        CHECK(query->failed());
        CHECK(database->error() == "error in uncompress()");
    }

    // Even SQL that does not compile yields a statement object, whose calls fail or return
    // nothing.
    const auto invalid = database->prepare("no SQL");
    CHECK_FALSE((invalid->bindInt(1, 1) || invalid->step()));
    CHECK(invalid->getString(0).empty());
}

TEST_CASE("an application file replaces by key, keeps the order of writing, and undoes a failed batch")
{
    db::ApplicationFile file;
    REQUIRE(file.create(db::Sqlite::InMemory));
    const auto uuids = [&] {
        std::string all;
        CHECK(file.forEachItem("t", [&](const auto& item, auto) { all += item.uuid + item.data; }));
        return all;
    };

    CHECK(file.putItems({{"a", "t", "1", "old", ""}, {"b", "t", "1", "", ""}, {"c", "other", "1", "", ""}}));
    // Writing "a" again moves it behind "b", hence "banew".
    CHECK(file.putItem({"a", "t", "1", "new", ""}));
    CHECK(uuids() == "banew");

    CHECK(file.error().empty());
    // A key may replace a row of an earlier batch, but not occur twice in one. Had the first "b"
    // stayed, the order would read "anewb".
    CHECK_FALSE(file.putItems({{"b", "t", "1", "", ""}, {"b", "t", "1", "", ""}}));
    CHECK_FALSE(file.error().empty());
    CHECK(uuids() == "banew");

    // The explicit length keeps the zero byte and what follows it.
    const std::string withZero("a\0b", 3);
    std::string bytes;
    CHECK((file.putFile("f", "first") && file.putFile("f", withZero) && file.getFile("f", bytes)));
    CHECK(bytes == withZero);
}

TEST_CASE("a large batch of items is stored packed where that is shorter, and raw where not")
{
    const QTemporaryDir folder;
    const std::string path = folder.filePath("items.vld").toStdString();
    std::vector<db::ApplicationFile::Item> items;
    for (int i = 0; i < 2000; ++i) {
        const std::string data = i % 2 ? std::string(static_cast<std::size_t>(i), 'x') : std::to_string(i);
        items.push_back({std::to_string(i), "t", "1", data, ""});
    }
    {
        db::ApplicationFile file;
        REQUIRE(file.create(path));
        REQUIRE(file.putItems(items));
    }

    const auto database = db::Sqlite::open(path, db::Sqlite::Access::ReadOnly);
    const auto rows = database->prepare("SELECT uuid, length(data), sz, sqlar_uncompress(data, sz) FROM items");
    int count = 0;
    while (rows->step()) {
        const int i = std::stoi(rows->getString(0));
        CAPTURE(i);
        CHECK(rows->getString(3) == items[static_cast<std::size_t>(i)].data);
        // Eleven x's do not shrink, thirteen do; raw rows have a length equal to sz.
        CHECK((rows->getInt(1) < rows->getInt(2)) == (i % 2 == 1 && i > 12));
        ++count;
    }
    CHECK(count == 2000);
}

TEST_CASE("a zip archive gives up single entries")
{
    const QTemporaryDir folder;
    const std::string path = folder.filePath("art.zip").toStdString();
    const std::string text(100'000, 'x');
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    // With a last argument of 0 libzip does not own the buffer, so `text` must live until
    // zip_close has read it.
    zip_file_add(archive, "a/b.svg", zip_source_buffer(archive, text.data(), text.size(), 0), 0);
    REQUIRE(zip_close(archive) == 0);

    ZipReader reader;
    std::string bytes;
    REQUIRE(reader.open(path));
    CHECK(reader.extract("a/b.svg", bytes));
    CHECK_FALSE(reader.extract("missing", bytes));
    CHECK(bytes == text);
    CHECK_FALSE(reader.open(TEST_DATA_DIR "/drawing.svg"));
    CHECK_FALSE(reader.extract("a/b.svg", bytes));
}
