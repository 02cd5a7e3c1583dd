#pragma once

#include <functional>
#include <memory>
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
/// alone, for what is missing or damaged; error() tells the two apart.
class ApplicationFile {
public:
    struct Item {
        std::string uuid;
        std::string type;
        std::string version;
        std::string data;
        std::string name;
    };

    /// `intact` is false, and the data empty, for an item whose payload cannot be unpacked.
    using ItemVisitor = std::function<void(const Item& item, bool intact)>;

    /// Opens or makes a database and gives it fresh, empty tables. Never aim this at a file of the user's: fill
    /// Sqlite::InMemory, and store its serialize().
    bool create(const std::string& path);
    /// Read-only. False for anything but a database with the tables of parameters, items and files.
    bool openExisting(const std::string& path);
    bool isOpen() const { return m_database != nullptr; }

    /// The first failure since the file was opened or clearError() was called; empty while all is well.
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

    bool putItem(const Item& item) { return putItems({item}); }
    /// In one transaction, or as part of the caller's. The uuids must differ from each other.
    bool putItems(const std::vector<Item>& items);
    bool getItem(const std::string& uuid, Item& item);
    /// In the order in which they were written. False when the table broke off before its end.
    bool forEachItem(const std::string& type, const ItemVisitor& visit);
    /// Each type that an item has, once.
    std::vector<std::string> itemTypes();

private:
    std::shared_ptr<Statement> prepare(const std::string& sql, const std::string& key);
    std::shared_ptr<Statement> findRow(const std::string& sql, const std::string& key);
    template <typename BindValue>
    bool replaceParam(const std::string& key, BindValue bindValue);
    template <typename Value>
    bool readParam(const std::string& key, Value& value, Value (Statement::*get)(int) const);
    bool replaceFile(const std::string& insertSql, const std::string& name, std::string_view bytes);
    bool removeItems(const std::vector<Item>& items);
    bool insertItems(const std::vector<Item>& items);

    std::shared_ptr<Sqlite> m_database;
    bool m_inTransaction = false;
};

} // namespace db
