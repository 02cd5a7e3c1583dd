#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace db {

/// Deflate cannot shrink anything by more than this factor, so no stream inflates to more than this many times its
/// size.
inline constexpr std::int64_t BestDeflateRatio = 1032;

/// Gives every SQLite connection opened from now on four functions over zlib streams:
///
///     compress(X), uncompress(X)                  with the size in a prefix of one to five bytes
///     sqlar_compress(X), sqlar_uncompress(X, SZ)  as in SQLite's archives: X is raw when its length equals SZ
void installSqlFunctions();

/// What sqlar_compress gives for a blob: its zlib stream where that is shorter, else the blob itself. Empty when zlib
/// fails. Outside SQLite, many items can be packed at once.
std::optional<std::string> sqlarPacked(std::string_view bytes);

} // namespace db
