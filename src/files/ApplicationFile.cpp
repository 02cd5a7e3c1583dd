#include "files/ApplicationFile.h"

#include "files/SqlFunctions.h"
#include "files/Sqlite.h"
#include "foundation/Log.h"
#include "foundation/ThreadPool.h"

#include <fmt/format.h>

#include <algorithm>
#include <new>
#include <optional>

namespace db {
namespace {

/// SQLite keeps the CREATE texts in the file, comments and all.
constexpr char Schema[] = R"(
DROP TABLE IF EXISTS sqlar;
DROP TABLE IF EXISTS params;
DROP TABLE IF EXISTS metadata;
DROP TABLE IF EXISTS items;
DROP TABLE IF EXISTS log;

CREATE TABLE metadata(
    key TEXT PRIMARY KEY,  -- name of the parameter
    value TEXT              -- value of the parameter
);

CREATE TABLE sqlar(
    name TEXT PRIMARY KEY,  -- name of the file
    mode INT,               -- access permissions
    mtime INT DEFAULT CURRENT_TIMESTAMP, -- last modification time
    sz INT,                 -- original file size
    data BLOB               -- compressed content
);

CREATE TABLE params(
    key TEXT PRIMARY KEY,  -- name of the parameter
    value TEXT              -- value of the parameter
);

CREATE TABLE items(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    uuid TEXT UNIQUE,
    name TEXT, -- optional nice name for debugging
    type TEXT,  -- type of the element (Group, element, layer, component, toolpaths, ...)
    version TEXT, -- version of the element format
    sz INT,       -- original size
    data BLOB
);

CREATE TABLE log(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    time INT DEFAULT CURRENT_TIMESTAMP,
    type TEXT,
    name TEXT,
    data TEXT
);

)";

constexpr int RegularFileMode = 0100644;

/// What sqlar_uncompress(data, sz) unpacks to: the data itself when sz is 0, and otherwise sz bytes. A size that the
/// stored bytes could not inflate to counts as none, since such an entry is refused as damaged before it allocates.
const std::string UnpackedSize =
    fmt::format("CASE WHEN sz = 0 THEN length(data) WHEN sz > {} * length(data) THEN 0 ELSE sz END", BestDeflateRatio);

/// From a row that starts with uuid, name, type and version.
ApplicationFile::Item itemWithoutData(const Statement& row)
{
    return {
        .uuid = row.getText(0), .type = row.getText(2), .version = row.getText(3), .data = {}, .name = row.getText(1)};
}

/// Why the tables of an application file were not found. Without a failure, the database has none of them.
ApplicationFile::OpenFailure openFailureOf(Sqlite::Failure failure)
{
    using Failure = ApplicationFile::OpenFailure;
    switch (failure) {
    case Sqlite::Failure::None:
        return Failure::LacksTables;
    case Sqlite::Failure::CannotOpen:
        return Failure::CannotOpen;
    case Sqlite::Failure::NotADatabase:
        return Failure::NotADatabase;
    case Sqlite::Failure::Damaged:
        return Failure::Damaged;
    default:
        return Failure::Other;
    }
}

} // namespace

bool ApplicationFile::create(const std::string& path)
{
    m_inTransaction = false;
    m_database = Sqlite::open(path, Sqlite::Access::ReadWriteCreate);
    m_database->exec(Schema);
    if (!m_database->error().empty())
        m_database.reset();
    return isOpen();
}

bool ApplicationFile::openExisting(const std::string& path)
{
    m_inTransaction = false;
    m_openFailure = OpenFailure::None;
    m_openError.clear();
    m_database = Sqlite::open(path, Sqlite::Access::ReadOnly);
    // SQLite reads the file at the first statement, so what is wrong with it shows here.
    if (m_database->tableExists("params") && m_database->tableExists("items") && m_database->tableExists("sqlar"))
        return true;

    if (m_database->ranOutOfMemory()) {
        m_database.reset();
        throw std::bad_alloc();
    }
    m_openFailure = openFailureOf(m_database->latestFailure());
    m_openError = m_database->error();
    m_database.reset();
    return false;
}

std::string ApplicationFile::error() const
{
    if (isOpen())
        return m_database->error();
    return m_openError.empty() ? "no file is open" : m_openError;
}

void ApplicationFile::clearError()
{
    if (isOpen())
        m_database->clearError();
}

bool ApplicationFile::vacuum()
{
    return isOpen() && m_database->prepare("vacuum;")->run();
}

std::string ApplicationFile::serialize()
{
    return isOpen() ? m_database->serialize() : std::string();
}

bool ApplicationFile::beginTransaction()
{
    if (!isOpen() || !m_database->begin())
        return false;
    m_inTransaction = true;
    return true;
}

bool ApplicationFile::commitTransaction()
{
    m_inTransaction = false;
    return isOpen() && m_database->commit();
}

std::shared_ptr<Statement> ApplicationFile::prepare(const std::string& sql, const std::string& key)
{
    const auto statement = m_database->prepare(sql);
    statement->bindText(1, key);
    return statement;
}

std::shared_ptr<Statement> ApplicationFile::findRow(const std::string& sql, const std::string& key)
{
    const auto query = isOpen() ? prepare(sql, key) : nullptr;
    if (query && query->step())
        return query;
    throwIfOutOfMemory();
    return nullptr;
}

void ApplicationFile::throwIfOutOfMemory() const
{
    // Else it would pass for damage, and what could not be read would be left out.
    if (isOpen() && m_database->ranOutOfMemory())
        throw std::bad_alloc();
}

template <typename BindValue>
bool ApplicationFile::replaceParam(const std::string& key, BindValue bindValue)
{
    if (!isOpen() || !prepare("DELETE FROM params WHERE key=?;", key)->run())
        return false;
    const auto insert = prepare("INSERT INTO params (key, value) VALUES (?, ?);", key);
    return bindValue(*insert) && insert->run();
}

bool ApplicationFile::putParam(const std::string& key, int value)
{
    return replaceParam(key, [&](Statement& insert) { return insert.bindInt(2, value); });
}

bool ApplicationFile::putParam(const std::string& key, double value)
{
    return replaceParam(key, [&](Statement& insert) { return insert.bindDouble(2, value); });
}

bool ApplicationFile::putParam(const std::string& key, const std::string& value)
{
    return replaceParam(key, [&](Statement& insert) { return insert.bindText(2, value); });
}

template <typename Value>
bool ApplicationFile::readParam(const std::string& key, Value& value, Value (Statement::*get)(int) const)
{
    const auto row = findRow("SELECT value FROM params WHERE key=?;", key);
    if (row)
        value = std::invoke(get, *row, 0);
    return row != nullptr;
}

bool ApplicationFile::getParam(const std::string& key, int& value)
{
    return readParam(key, value, &Statement::getInt);
}

bool ApplicationFile::getParam(const std::string& key, double& value)
{
    return readParam(key, value, &Statement::getDouble);
}

bool ApplicationFile::getParam(const std::string& key, bool& value)
{
    return readParam(key, value, &Statement::getBool);
}

bool ApplicationFile::getParam(const std::string& key, std::string& value)
{
    return readParam(key, value, &Statement::getText);
}

bool ApplicationFile::replaceFile(const std::string& insertSql, const std::string& name, std::string_view bytes)
{
    if (!isOpen() || !prepare("DELETE FROM sqlar WHERE name=?;", name)->run())
        return false;
    const auto insert = prepare(insertSql, name);
    return insert->bindInt(2, RegularFileMode) && insert->bindInt(3, std::ssize(bytes)) && insert->bindBlob(4, bytes) &&
           insert->run();
}

bool ApplicationFile::putFile(const std::string& name, std::string_view bytes)
{
    return replaceFile("INSERT INTO sqlar (name, mode, sz, data) VALUES (?, ?, ?, sqlar_compress(?));", name, bytes);
}

bool ApplicationFile::putFileRaw(const std::string& name, std::string_view bytes)
{
    return replaceFile("INSERT INTO sqlar (name, mode, sz, data) VALUES (?, ?, ?, ?);", name, bytes);
}

bool ApplicationFile::getFile(const std::string& name, std::string& bytes)
{
    const auto row = findRow("SELECT sqlar_uncompress(data, sz) FROM sqlar WHERE name=?;", name);
    if (row)
        bytes = row->getString(0);
    return row != nullptr;
}

std::optional<std::int64_t> ApplicationFile::recordedSize(const std::string& sql, const std::string& key)
{
    const auto row = findRow(sql, key);
    return row ? std::optional(row->getInt64(0)) : std::nullopt;
}

std::optional<std::int64_t> ApplicationFile::fileSize(const std::string& name)
{
    return recordedSize(fmt::format("SELECT {} FROM sqlar WHERE name=?;", UnpackedSize), name);
}

bool ApplicationFile::putItems(const std::vector<Item>& items)
{
    const bool ownTransaction = !m_inTransaction;
    if (ownTransaction && !beginTransaction())
        return false;
    const bool written = removeItems(items) && insertItems(items);
    if (!ownTransaction)
        return written;
    if (written)
        return commitTransaction();

    m_database->exec("ROLLBACK;");
    m_inTransaction = false;
    return false;
}

bool ApplicationFile::removeItems(const std::vector<Item>& items)
{
    const auto remove = m_database->prepare("DELETE FROM items WHERE uuid=?;");
    for (const Item& item : items) {
        if (!remove->bindText(1, item.uuid) || !remove->run())
            return false;
        if (m_database->changes() > 0)
            kr::LogInfo(fmt::format("db::ApplicationFile removed UUID {}", item.uuid));
    }
    return true;
}

bool ApplicationFile::insertItems(const std::vector<Item>& items)
{
    // Packing is most of the work of a large save, and each item's stands alone.
    std::vector<std::optional<std::string>> packed(items.size());
    kr::run_parallel(static_cast<int>(items.size()), [&](int begin, int end) {
        for (int i = begin; i < end; ++i)
            packed[i] = sqlarPacked(items[i].data);
    });

    constexpr char Insert[] = "INSERT INTO items (uuid, name, type, version, data, sz) VALUES (?, ?, ?, ?, ?, ?);";
    // Where packing failed, SQLite's own function tries again, and records the failure as its error.
    constexpr char PackAndInsert[] =
        "INSERT INTO items (uuid, name, type, version, data, sz) VALUES (?, ?, ?, ?, sqlar_compress(?), ?);";
    const auto insert = m_database->prepare(Insert);
    std::shared_ptr<Statement> packAndInsert;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (!packed[i] && !packAndInsert)
            packAndInsert = m_database->prepare(PackAndInsert);
        Statement& statement = packed[i] ? *insert : *packAndInsert;
        if (!(statement.bindText(1, item.uuid) && statement.bindText(2, item.name) &&
              statement.bindText(3, item.type) && statement.bindText(4, item.version) &&
              statement.bindBlob(5, packed[i] ? *packed[i] : item.data) &&
              statement.bindInt(6, std::ssize(item.data)) && statement.run()))
            return false;
    }
    return true;
}

bool ApplicationFile::getItem(const std::string& uuid, Item& item)
{
    const auto row =
        findRow("SELECT uuid, name, type, version, sqlar_uncompress(data, sz) FROM items WHERE uuid=?;", uuid);
    if (!row)
        return false;
    item = itemWithoutData(*row);
    item.data = row->getString(4);
    return true;
}

std::optional<std::int64_t> ApplicationFile::itemSize(const std::string& uuid)
{
    return recordedSize(fmt::format("SELECT {} FROM items WHERE uuid=?;", UnpackedSize), uuid);
}

bool ApplicationFile::forEachItem(const std::string& type, const ItemVisitor& visit, std::int64_t largest)
{
    if (!isOpen())
        return false;

    // An error ends the statement in which it occurs, so the payloads are unpacked by a statement of their own.
    const auto rows = prepare(
        fmt::format("SELECT uuid, name, type, version, id, {} FROM items WHERE type=? ORDER BY id ASC;", UnpackedSize),
        type);
    const auto payload = m_database->prepare("SELECT sqlar_uncompress(data, sz) FROM items WHERE id=?;");
    while (rows->step()) {
        Item item = itemWithoutData(*rows);
        Payload state = Payload::TooLarge;
        if (rows->getInt64(5) <= largest) {
            const bool intact = payload->bindInt(1, rows->getInt64(4)) && payload->step();
            if (intact)
                item.data = payload->getString(0);
            else
                throwIfOutOfMemory();
            // The unpacked copy is SQLite's until the next step.
            payload->reset();
            state = intact ? Payload::Intact : Payload::Damaged;
        }
        visit(item, state);
    }
    return !rows->failed();
}

std::vector<std::string> ApplicationFile::itemTypes()
{
    std::vector<std::string> types;
    if (isOpen()) {
        for (const auto rows = m_database->prepare("SELECT DISTINCT type FROM items;"); rows->step();)
            types.push_back(rows->getText(0));
    }
    return types;
}

} // namespace db
