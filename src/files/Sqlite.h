#pragma once

#include "files/Statement.h"

#include <memory>
#include <string>

struct sqlite3;

namespace db {

/// A connection to an SQLite database, for one thread at a time. It stays open while a statement of it lives.
/// Every connection has the SQL functions of files/SqlFunctions.h.
class Sqlite : public std::enable_shared_from_this<Sqlite> {
public:
    enum class Access { ReadOnly, ReadWriteCreate };

    /// The path of a database that exists only as long as its connection.
    static constexpr char InMemory[] = ":memory:";

    /// The path is UTF-8. Never null: ask isOpen().
    static std::shared_ptr<Sqlite> open(const std::string& path, Access access);

    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;
    ~Sqlite();

    bool isOpen() const { return m_handle != nullptr; }

    /// Never null: a text that cannot be prepared gives a statement that has failed and yields no rows.
    std::shared_ptr<Statement> prepare(const std::string& sql);
    /// Runs a script and returns changes(). A failure shows in error().
    int exec(const std::string& sql);
    /// The number of rows that the latest INSERT, UPDATE or DELETE changed.
    int changes() const;
    bool begin();
    bool commit();
    bool tableExists(const std::string& name);

    /// The bytes of the database as a file would hold them; empty on failure.
    std::string serialize();

    /// SQLite's text for the first failure since clearError(); empty while all is well.
    const std::string& error() const { return m_error; }
    void clearError() { m_error.clear(); }
    /// Whether the latest step, bind or script that failed did so for want of memory.
    bool ranOutOfMemory() const;

    /// What kind of failure the latest one was.
    enum class Failure {
        None,
        OutOfMemory,
        CannotOpen,   ///< the file is missing, or may not be read
        NotADatabase, ///< its first bytes are those of no SQLite database
        Damaged,      ///< a database cut short or overwritten in part
        Other,
    };
    Failure latestFailure() const;

private:
    friend class Statement;

    Sqlite() = default;
    /// Whether `code` is SQLite's for success. Any other is recorded in error().
    bool check(int code);

    sqlite3* m_handle = nullptr;
    std::string m_error;
    int m_latestFailure = 0;
};

} // namespace db
