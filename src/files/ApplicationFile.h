#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db {

class Sqlite;
class Statement;

/// The container of a native file: named parameters, typed items and embedded files in one SQLite database. It knows
/// nothing of designs. For one thread at a time; all texts are UTF-8.
///
/// A put replaces what had the same key and returns whether it succeeded. A get returns false, leaving its output
/// alone, for what is missing or damaged; error() tells the two apart. A get that runs out of memory throws
/// std::bad_alloc.
class ApplicationFile {
public:
    struct Item {
        std::string uuid;
        std::string type;
        std::string version;
        std::string data;
        std::string name;
    };

    /// What a walk over the items found of one item's payload.
    enum class Payload {
        Intact,
        Damaged,  ///< it cannot be unpacked
        TooLarge, ///< it would unpack to more than the walk allows, so it was left packed
    };
    /// The data is empty unless the payload is intact; the visitor may take it.
    using ItemVisitor = std::function<void(Item& item, Payload payload)>;

    static constexpr std::int64_t NoLimit = std::numeric_limits<std::int64_t>::max();

    /// Opens or makes a database and gives it fresh, empty tables. Never aim this at a file of the user's: fill
    /// Sqlite::InMemory, and store its serialize().
    bool create(const std::string& path);
    /// Why openExisting() found no application file.
    enum class OpenFailure {
        None,
        CannotOpen,   ///< the file is missing, or may not be read
        NotADatabase, ///< it is no SQLite database
        Damaged,      ///< a database cut short or overwritten in part
        LacksTables,  ///< a database without the tables of an application file
        Other,        ///< error() says what
    };

    /// Read-only. False for anything but a database with the tables of parameters, items and files; openFailure()
    /// then says why. Throws std::bad_alloc when SQLite runs out of memory on the way.
    bool openExisting(const std::string& path);
    bool isOpen() const { return m_database != nullptr; }
    OpenFailure openFailure() const { return m_openFailure; }

    /// The first failure since the file was opened or clearError() was called; empty while all is well. Once an
    /// open has failed, SQLite's text for the reason.
    std::string error() const;
    void clearError();

    bool vacuum();
    std::string serialize();
    bool beginTransaction();
    bool commitTransaction();

    bool putParam(const std::string& key, int value);
    bool putParam(const std::string& key, double value);
    bool putParam(const std::string& key, bool value) { return putParam(key, static_cast<int>(value)); }
    bool putParam(const std::string& key, const std::string& value);
    /// It would be stored as a bool.
    bool putParam(const std::string& key, const char* value) = delete;
    bool getParam(const std::string& key, int& value);
    bool getParam(const std::string& key, double& value);
    bool getParam(const std::string& key, bool& value);
    bool getParam(const std::string& key, std::string& value);

    bool putFile(const std::string& name, std::string_view bytes);
    /// For content that does not compress.
    bool putFileRaw(const std::string& name, std::string_view bytes);
    bool getFile(const std::string& name, std::string& bytes);
    /// The number of bytes that the file's content unpacks to, as recorded; nothing when there is no such file.
    std::optional<std::int64_t> fileSize(const std::string& name);

    bool putItem(const Item& item) { return putItems({item}); }
    /// In one transaction, or as part of the caller's. The uuids must differ from each other.
    bool putItems(const std::vector<Item>& items);
    bool getItem(const std::string& uuid, Item& item);
    /// As fileSize(), for an item.
    std::optional<std::int64_t> itemSize(const std::string& uuid);
    /// In the order in which they were written. False when the table broke off before its end. No payload that would
    /// unpack to more than `largest` bytes is unpacked.
    bool forEachItem(const std::string& type, const ItemVisitor& visit, std::int64_t largest = NoLimit);
    /// Each type that an item has, once.
    std::vector<std::string> itemTypes();

private:
    std::shared_ptr<Statement> prepare(const std::string& sql, const std::string& key);
    std::shared_ptr<Statement> findRow(const std::string& sql, const std::string& key);
    /// Throws std::bad_alloc when the latest failure of the database was for want of memory.
    void throwIfOutOfMemory() const;
    template <typename BindValue>
    bool replaceParam(const std::string& key, BindValue bindValue);
    template <typename Value>
    bool readParam(const std::string& key, Value& value, Value (Statement::*get)(int) const);
    std::optional<std::int64_t> recordedSize(const std::string& sql, const std::string& key);
    bool replaceFile(const std::string& insertSql, const std::string& name, std::string_view bytes);
    bool removeItems(const std::vector<Item>& items);
    bool insertItems(const std::vector<Item>& items);

    std::shared_ptr<Sqlite> m_database;
    bool m_inTransaction = false;
    OpenFailure m_openFailure = OpenFailure::None;
    std::string m_openError;
};

} // namespace db
