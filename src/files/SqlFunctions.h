#pragma once

namespace db {

/// Gives every SQLite connection opened from now on four functions over zlib streams:
///
///     compress(X), uncompress(X)                  with the size in a prefix of one to five bytes
///     sqlar_compress(X), sqlar_uncompress(X, SZ)  as in SQLite's archives: X is raw when its length equals SZ
void installSqlFunctions();

} // namespace db
