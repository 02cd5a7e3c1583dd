/*
 * Hands the font data in two optional tables of the database to Qt straight from memory. A table
 * that does not exist is skipped, and a closed database registers nothing.
 */
#include "libraries/LibraryFonts.h"

#include "files/Sqlite.h"

#include <QFontDatabase>

namespace {

void loadFontTable(db::Sqlite& database, const std::string& table)
{
    if (!database.tableExists(table))
        return;
    for (const auto rows = database.prepare("SELECT name, data FROM " + table + ";"); rows->step();)
        QFontDatabase::addApplicationFontFromData(QByteArray::fromStdString(rows->getString(1)));
}

} // namespace

void loadLibraryFonts(db::Sqlite& database)
{
    if (!database.isOpen())
        return;
    loadFontTable(database, "basicfonts");
    loadFontTable(database, "fonts");
}
