// Packs the drawings that come with the program into the design database:
//
//     make_design_database FOLDER DATABASE
//
// Each FOLDER/category/name.svg becomes a row "category/name.svg" of the table "elements".

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Gives the text as an SQL literal: %Q adds the single quotes and doubles those inside, so it's
// becomes 'it''s'. Without this, a quote in a drawing would end its literal early and break the
// script.
std::string sqlText(const std::string& text)
{
    // SQLite allocates the result, so it has to go back through sqlite3_free; the caller gets a
    // copy.
    const std::unique_ptr<char, decltype(&sqlite3_free)> quoted(sqlite3_mprintf("%Q", text.c_str()), sqlite3_free);
    return quoted.get();
}

std::string contents(const fs::path& file)
{
    std::ostringstream text;
    // Streaming a buffer that yields no characters sets the fail bit, so an empty drawing is
    // refused just like one that can't be opened.
    if (!(text << std::ifstream(file, std::ios::binary).rdbuf()))
        throw std::runtime_error("cannot read " + file.string());
    return text.str();
}

std::string script(const fs::path& folder)
{
    // Sorted, so that every build gives the same file.
    std::set<fs::path> drawings;
    for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
        if (path.extension() == ".svg")
            drawings.insert(path);
    }

    std::string sql = "BEGIN; CREATE TABLE elements(name TEXT PRIMARY KEY, data TEXT NOT NULL);";
    for (const fs::path& drawing : drawings) {
        // Forward slashes on every platform, so the keys don't depend on where the database is
        // built.
        const std::string name = drawing.lexically_relative(folder).generic_string();
        sql += "INSERT INTO elements VALUES(" + sqlText(name) + "," + sqlText(contents(drawing)) + ");";
    }
    return sql + "COMMIT;";
}

void writeDatabase(const fs::path& path, const std::string& sql)
{
    // A table left from an earlier run would make CREATE TABLE fail.
    fs::remove(path);
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open(path.string().c_str(), &handle);
    // Takes the handle before the check, because a failed open can leave one that must be closed
    // too and that holds the error message.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(handle, sqlite3_close);
    if (opened != SQLITE_OK || sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(handle));
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc != 3)
        throw std::runtime_error("expected a folder of drawings and the database to write");
    // The script is complete before writeDatabase starts, so an unreadable drawing leaves an
    // existing database untouched.
    writeDatabase(argv[2], script(argv[1]));
    return 0;
} catch (const std::exception& failure) {
    std::cerr << "make_design_database: " << failure.what() << '\n';
    return 1;
}
