/*
 * Opens and closes an SQLite connection, runs scripts on it and translates its error codes. Result
 * codes, including those from Statement, go through check, which keeps the first error text and
 * the latest code. Statements share ownership of the connection, so it closes only after the last
 * of them is gone.
 */
#include "files/Sqlite.h"

#include "files/SqlFunctions.h"

#include <sqlite3.h>

#include <utility>

namespace db {

std::shared_ptr<Sqlite> Sqlite::open(const std::string& path, Access access)
{
    installSqlFunctions();

    std::shared_ptr<Sqlite> connection(new Sqlite);
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // A failed open usually still yields a handle, which check needs for the error text before it
    // is closed.
    if (!connection->check(sqlite3_open_v2(path.c_str(), &connection->m_handle, flags, nullptr)))
        sqlite3_close(std::exchange(connection->m_handle, nullptr));
    return connection;
}

Sqlite::~Sqlite()
{
    sqlite3_close(m_handle);
}

std::shared_ptr<Statement> Sqlite::prepare(const std::string& sql)
{
    return std::make_shared<Statement>(shared_from_this(), sql);
}

int Sqlite::exec(const std::string& sql)
{
    if (isOpen())
        check(sqlite3_exec(m_handle, sql.c_str(), nullptr, nullptr, nullptr));
    // A script without INSERT, UPDATE or DELETE leaves the count of an earlier one standing.
    return changes();
}

int Sqlite::changes() const
{
    return isOpen() ? sqlite3_changes(m_handle) : 0;
}

bool Sqlite::begin()
{
    return prepare("BEGIN;")->run();
}

bool Sqlite::commit()
{
    return prepare("COMMIT;")->run();
}

bool Sqlite::tableExists(const std::string& name)
{
    const auto query = prepare("select count(*) from sqlite_master where type='table' and name=?;");
    return query->bindText(1, name) && query->step() && query->getBool(0);
}

std::string Sqlite::serialize()
{
    if (!isOpen())
        return {};
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(sqlite3_serialize(m_handle, "main", &size, 0),
                                                                        sqlite3_free);
    // sqlite3_serialize returns no code, so a null result is recorded as lack of memory.
    if (!check(bytes ? SQLITE_OK : SQLITE_NOMEM))
        return {};
    return {reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)};
}

bool Sqlite::ranOutOfMemory() const
{
    return latestFailure() == Failure::OutOfMemory;
}

Sqlite::Failure Sqlite::latestFailure() const
{
    // Extended codes carry the primary code in their low byte: 526 & 0xFF is 14, SQLITE_CANTOPEN.
    constexpr int PrimaryCode = 0xFF;
    switch (m_latestFailure & PrimaryCode) {
    case SQLITE_OK:
        return Failure::None;
    case SQLITE_NOMEM:
        return Failure::OutOfMemory;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return Failure::CannotOpen;
    case SQLITE_NOTADB:
        return Failure::NotADatabase;
    case SQLITE_CORRUPT:
        return Failure::Damaged;
    default:
        return Failure::Other;
    }
}

bool Sqlite::check(int code)
{
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE)
        return true;
    m_latestFailure = code;
    // The connection's message is used only if it belongs to this code; otherwise the general text
    // for the code serves.
    if (m_error.empty())
        m_error = m_handle && sqlite3_errcode(m_handle) == code ? sqlite3_errmsg(m_handle) : sqlite3_errstr(code);
    return false;
}

} // namespace db
