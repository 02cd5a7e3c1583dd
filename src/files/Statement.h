#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace db {

class Sqlite;

/// A prepared SQL statement. Parameters count from 1 and columns from 0; a NULL reads as 0 or as empty.
class Statement {
public:
    /// Use Sqlite::prepare.
    Statement(std::shared_ptr<Sqlite> connection, const std::string& sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    /// True for a row. False at the end of the rows and after an error, which failed() tells apart.
    bool step();
    /// Steps a statement that yields no rows. True on success.
    bool run();
    /// Whether the preparation, or a bind or step since the last reset, went wrong.
    bool failed() const { return m_failed || !m_handle; }
    /// Makes a stepped statement ready to run again. Bound values stay.
    void reset();

    /// Each bind resets a stepped statement and copies the value. True on success.
    bool bindInt(int index, std::int64_t value);
    bool bindDouble(int index, double value);
    bool bindText(int index, std::string_view text);
    bool bindBlob(int index, std::string_view bytes);

    int getInt(int index) const;
    std::int64_t getInt64(int index) const;
    double getDouble(int index) const;
    /// True above 0.
    bool getBool(int index) const { return getInt(index) > 0; }
    /// Up to the first zero byte.
    std::string getText(int index) const;
    /// Every byte.
    std::string getString(int index) const;
    std::vector<std::uint8_t> getBlob(int index) const;

private:
    template <typename Bind>
    bool bind(Bind bindValue);
    std::string_view bytes(int index) const;

    std::shared_ptr<Sqlite> m_connection;
    sqlite3_stmt* m_handle = nullptr;
    bool m_needsReset = false;
    bool m_failed = false;
};

} // namespace db
