#pragma once

namespace db {
class Sqlite;
}

/// Registers the fonts that the design database carries, if any, with the application.
void loadLibraryFonts(db::Sqlite& database);
