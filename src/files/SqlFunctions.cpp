/*
 * Implements two pairs of SQL functions over zlib and registers them as SQLite auto-extensions.
 * Each function reads its arguments as byte views, passes them through deflated or inflated, and
 * hands SQLite a copy of the result. The first pair stores the unpacked size in front of the
 * stream, while the archive pair leaves the size to the caller, who passes it back as the second
 * argument. Registration reaches only connections opened afterwards, so installSqlFunctions must
 * run before the open.
 */
#include "files/SqlFunctions.h"

#include <sqlite3.h>
#include <zlib.h>

#include <cstdint>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <string_view>

namespace db {
namespace {

// The prefix is a base-128 number with its highest digit first, and the top bit marks its last
// byte. Five bytes hold 35 bits.
constexpr int BitsPerPrefixByte = 7;
constexpr int LongestPrefix = 5;
constexpr unsigned PrefixValueMask = 0x7F;
constexpr unsigned LastPrefixByte = 0x80;

std::string_view bytesOf(sqlite3_value* value)
{
    // The blob is asked for before its length, because fetching it may convert the value and so
    // change the length.
    const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
    return {data, static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

void resultBlob(sqlite3_context* context, const std::string& bytes)
{
    sqlite3_result_blob64(context, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
}

std::optional<std::string> deflated(std::string_view bytes)
{
    // Starts as the worst case for the buffer; compress then overwrites it with the length really
    // used.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK)
        return std::nullopt;
    stream.resize(size);
    return stream;
}

/// `recordedSize` comes from a file, so it is believed only as far as the stream could hold that much.
std::optional<std::string> inflated(sqlite3_context* context, std::string_view stream, std::int64_t recordedSize)
{
    // A limit of -1 only reads the setting. With the ratio, a stream of 10 bytes may claim 10320
    // at most, so a false size cannot cause a huge allocation.
    const int longestValue = sqlite3_limit(sqlite3_context_db_handle(context), SQLITE_LIMIT_LENGTH, -1);
    if (recordedSize < 0 || recordedSize > longestValue || recordedSize > BestDeflateRatio * std::ssize(stream))
        return std::nullopt;

    uLongf size = recordedSize;
    std::string bytes(size, '\0');
    if (uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(stream.data()),
                   stream.size()) != Z_OK)
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

// Built from the low end: 300 gives 0xAC (44 with the top bit set), then 0x02 is put before it,
// making 02 AC.
std::string sizePrefix(std::size_t size)
{
    std::string prefix(1, static_cast<char>((size & PrefixValueMask) | LastPrefixByte));
    while ((size >>= BitsPerPrefixByte) != 0)
        prefix.insert(prefix.begin(), static_cast<char>(size & PrefixValueMask));
    return prefix;
}

// Removes the prefix from the front of `bytes`, leaving the stream. 02 AC reads as 2 * 128 + 44 =
// 300. Without a marked byte it stops after five bytes or at the end of the input.
std::int64_t takeSizePrefix(std::string_view& bytes)
{
    std::int64_t size = 0;
    for (int i = 0; i < LongestPrefix && !bytes.empty(); ++i) {
        const unsigned byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        size = (size << BitsPerPrefixByte) | (byte & PrefixValueMask);
        if (byte & LastPrefixByte)
            break;
    }
    return size;
}

void compressFunction(sqlite3_context* context, sqlite3_value** arguments)
{
    const std::string_view bytes = bytesOf(arguments[0]);
    if (const auto stream = deflated(bytes))
        resultBlob(context, sizePrefix(bytes.size()) + *stream);
}

void uncompressFunction(sqlite3_context* context, sqlite3_value** arguments)
{
    std::string_view stream = bytesOf(arguments[0]);
    const std::int64_t size = takeSizePrefix(stream);
    // The buffer gets one byte more than the recorded size, and inflated trims the result to what
    // came out. If that fails, no result is set and SQLite returns NULL.
    if (const auto bytes = inflated(context, stream, size + 1))
        resultBlob(context, *bytes);
}

void sqlarCompressFunction(sqlite3_context* context, sqlite3_value** arguments)
{
    // Text, numbers and NULL pass through unchanged.
    if (sqlite3_value_type(arguments[0]) != SQLITE_BLOB)
        return sqlite3_result_value(context, arguments[0]);

    const auto packed = sqlarPacked(bytesOf(arguments[0]));
    if (!packed)
        sqlite3_result_error(context, "error in compress()", -1);
    else
        resultBlob(context, *packed);
}

void sqlarUncompressFunction(sqlite3_context* context, sqlite3_value** arguments)
{
    const std::int64_t size = sqlite3_value_int64(arguments[1]);
    // Equal lengths mean that the blob was stored raw, which sqlarPacked ensures by never keeping
    // a stream as long as its input.
    if (size == 0 || size == sqlite3_value_bytes(arguments[0]))
        sqlite3_result_value(context, arguments[0]);
    else if (const auto bytes = inflated(context, bytesOf(arguments[0]), size))
        resultBlob(context, *bytes);
    else
        sqlite3_result_error(context, "error in uncompress()", -1);
}

using SqlFunction = void (*)(sqlite3_context*, sqlite3_value**);

// The function is a template argument so that the lambda captures nothing and can convert to the
// plain function pointer SQLite expects.
template <SqlFunction function>
int define(sqlite3* connection, const char* name, int argumentCount, int flags = 0)
{
    // No exception may unwind through SQLite.
    const auto guarded = [](sqlite3_context* context, int, sqlite3_value** arguments) {
        try {
            function(context, arguments);
        } catch (const std::bad_alloc&) {
            // The running statement then fails with SQLITE_NOMEM, which Sqlite::latestFailure
            // reports as OutOfMemory.
            sqlite3_result_error_nomem(context);
        }
    };
    return sqlite3_create_function(connection, name, argumentCount, SQLITE_UTF8 | SQLITE_INNOCUOUS | flags, nullptr,
                                   guarded, nullptr, nullptr);
}

// Has the signature of an extension's entry point. A code other than SQLITE_OK makes the opening
// of the connection fail.
int defineCompressPair(sqlite3* connection, char**, const sqlite3_api_routines*)
{
    const int code = define<compressFunction>(connection, "compress", 1);
    return code == SQLITE_OK ? define<uncompressFunction>(connection, "uncompress", 1, SQLITE_DETERMINISTIC) : code;
}

int defineArchivePair(sqlite3* connection, char**, const sqlite3_api_routines*)
{
    const int code = define<sqlarCompressFunction>(connection, "sqlar_compress", 1);
    return code == SQLITE_OK ? define<sqlarUncompressFunction>(connection, "sqlar_uncompress", 2) : code;
}

} // namespace

std::optional<std::string> sqlarPacked(std::string_view bytes)
{
    std::optional<std::string> stream = deflated(bytes);
    // On a tie the raw bytes win: a 100-byte blob whose stream also takes 100 bytes would
    // otherwise be taken for raw when read.
    if (stream && stream->size() >= bytes.size())
        stream = std::string(bytes);
    return stream;
}

void installSqlFunctions()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (const auto installer : {defineCompressPair, defineArchivePair})
            sqlite3_auto_extension(reinterpret_cast<void (*)()>(installer));
    });
}

} // namespace db
