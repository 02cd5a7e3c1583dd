/*
 * Wraps one prepared statement: values are bound, step moves from row to row, and the getters read
 * the current row. Failures are recorded in the connection and also kept here, where they block
 * further steps until a reset. A statement that was never prepared has no handle and stays failed
 * for good.
 */
#include "files/Statement.h"

#include "files/Sqlite.h"

#include <sqlite3.h>

namespace db {
namespace {

/// SQLite binds a null pointer as NULL, which is not the same as an empty value.
const char* dataOf(std::string_view bytes)
{
    return bytes.empty() ? "" : bytes.data();
}

} // namespace

Statement::Statement(std::shared_ptr<Sqlite> connection, const std::string& sql) : m_connection(std::move(connection))
{
    // Only the first statement in the text is compiled.
    if (m_connection->isOpen())
        m_connection->check(sqlite3_prepare_v2(m_connection->m_handle, sql.c_str(), -1, &m_handle, nullptr));
}

Statement::~Statement()
{
    // Runs before m_connection is released, so the connection is still open here.
    sqlite3_finalize(m_handle);
}

bool Statement::step()
{
    if (failed())
        return false;
    // Set before the outcome is known, as a failed step needs a reset too.
    m_needsReset = true;
    const int code = sqlite3_step(m_handle);
    m_failed = !m_connection->check(code);
    return code == SQLITE_ROW;
}

bool Statement::run()
{
    step();
    return !failed();
}

void Statement::reset()
{
    // The code returned here would only repeat the error of the last step, which check has already
    // seen.
    if (m_needsReset)
        sqlite3_reset(m_handle);
    m_needsReset = false;
    m_failed = false;
}

template <typename Bind>
bool Statement::bind(Bind bindValue)
{
    // SQLite refuses to bind to a statement that has been stepped and not reset. After a failed
    // bind the later ones are skipped, so the last result tells whether all succeeded.
    if (m_needsReset)
        reset();
    m_failed = failed() || !m_connection->check(bindValue());
    return !m_failed;
}

bool Statement::bindInt(int index, std::int64_t value)
{
    return bind([&] { return sqlite3_bind_int64(m_handle, index, value); });
}

bool Statement::bindDouble(int index, double value)
{
    return bind([&] { return sqlite3_bind_double(m_handle, index, value); });
}

bool Statement::bindText(int index, std::string_view text)
{
    return bind(
        [&] { return sqlite3_bind_text64(m_handle, index, dataOf(text), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8); });
}

bool Statement::bindBlob(int index, std::string_view bytes)
{
    return bind([&] { return sqlite3_bind_blob64(m_handle, index, dataOf(bytes), bytes.size(), SQLITE_TRANSIENT); });
}

int Statement::getInt(int index) const
{
    // Keeps the low 32 bits: 4294967297 reads as 1.
    return sqlite3_column_int(m_handle, index);
}

std::int64_t Statement::getInt64(int index) const
{
    return sqlite3_column_int64(m_handle, index);
}

double Statement::getDouble(int index) const
{
    return sqlite3_column_double(m_handle, index);
}

std::string Statement::getText(int index) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_handle, index));
    return text ? text : "";
}

std::string Statement::getString(int index) const
{
    return std::string(bytes(index));
}

std::vector<std::uint8_t> Statement::getBlob(int index) const
{
    const std::string_view all = bytes(index);
    return {all.begin(), all.end()};
}

std::string_view Statement::bytes(int index) const
{
    // The pointer is null for NULL and for an empty blob. The view holds only until the next step
    // or reset, so the public getters copy it.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_handle, index));
    return data ? std::string_view(data, sqlite3_column_bytes(m_handle, index)) : std::string_view();
}

} // namespace db
