/*
 * Writes values and raw bytes through the compressed writer and reads them back from memory,
 * fixing both the byte layout and the behaviour on bad input. The helpers form a chain: noise
 * makes the content, compressed turns it into a finished stream, and readAll drains a reader.
 * Reaching the end of a whole stream leaves the reader open, while a truncated or corrupt one
 * closes it, and the tests use is_open to tell these apart.
 */
#include "foundation/BinaryFileCompressed.h"
#include "foundation/DataStream.h"

#include <doctest/doctest.h>

#include <random>
#include <sstream>

using namespace std::string_literals;

namespace {

/// Bytes that do not compress.
std::string noise(std::size_t size)
{
    // The fixed seed makes two calls of the same size return equal bytes, which the round trip
    // below relies on.
    std::mt19937 random(1);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

std::string compressed(const std::string& bytes)
{
    kr::binary_file_writer_compressed writer;
    REQUIRE(writer.write(bytes.size(), bytes.data()) == bytes.size());
    return writer.Data();
}

std::string readAll(kr::binary_file_reader& reader)
{
    // Makes a single read, so content beyond a million bytes would be cut off.
    std::string bytes(1'000'000, '\0');
    bytes.resize(reader.read(bytes.size(), bytes.data()));
    return bytes;
}

} // namespace

TEST_CASE("values are stored in their fixed encodings and read back")
{
    kr::binary_file_writer_compressed writer;
    CHECK((writer.WriteTag("COMPONENT1") && writer.WriteBool(true) && writer.WriteInt(-2) && writer.WriteFloat(1.0f) &&
           writer.WriteDouble(-2.0) && writer.WriteString("ab") && writer.WriteString("")));
    kr::binary_file_reader_compressed raw(writer.Data());
    // Numbers are little-endian, and a string is a four-byte count followed by its characters
    // without a terminator. The s suffix covers the whole joined literal and keeps its zero bytes.
    CHECK(readAll(raw) == "\xB6\xE8\x6B\x46"
                          "\1"
                          "\xFE\xFF\xFF\xFF"
                          "\0\0\x80\x3F"
                          "\0\0\0\0\0\0\0\xC0"
                          "\2\0\0\0ab"
                          "\0\0\0\0"s);
    // Data has finished the stream, so nothing more can be written.
    CHECK_FALSE(writer.WriteInt(1));

    kr::binary_file_reader_compressed reader(writer.Data());
    bool flag = false;
    float single = 0;
    double real = 0;
    std::string text;
    CHECK(reader.ExpectTag("COMPONENT1"));
    CHECK((reader.ReadBool(flag) && flag));
    // The stored value is -2. The mismatch still consumes its four bytes, or the float after it
    // would be misread.
    CHECK_FALSE(reader.ExpectInt(2));
    CHECK((reader.ReadFloat(single) && single == 1.0f));
    CHECK((reader.ReadDouble(real) && real == -2.0));
    CHECK((reader.ReadString(text) && text == "ab"));
    CHECK((reader.ReadString(text) && text.empty()));
    CHECK_FALSE(reader.ReadDouble(real));
    CHECK(real == -2.0);
    CHECK(reader.is_open());
}

TEST_CASE("the container is a zlib stream, complete whatever the buffers' sizes")
{
    // A two-byte header, an empty final block in two bytes, and the Adler-32 checksum of no data,
    // which is 1.
    CHECK(compressed("") == "\x78\xDA\3\0\0\0\0\1"s);
    for (const std::size_t size : {0, 1, 32768, 65536, 131072, 131073, 262144}) {
        CAPTURE(size);
        kr::binary_file_reader_compressed reader(compressed(noise(size)));
        CHECK((readAll(reader) == noise(size)));
        CHECK(reader.is_open());
    }
    kr::binary_file_reader_compressed empty("");
    CHECK(readAll(empty).empty());
    CHECK(empty.is_open());
}

TEST_CASE("a damaged stream gives what it can and then fails")
{
    const std::string bytes = noise(300'000);
    std::string stream = compressed(bytes);

    kr::binary_file_reader_compressed truncated(stream.substr(0, stream.size() / 2));
    const std::string start = readAll(truncated);
    // Noise does not shrink, so half the stream holds about half of the 300,000 bytes.
    CHECK(start.size() > 149'000);
    CHECK(bytes.starts_with(start));
    CHECK_FALSE(truncated.is_open());

    stream[1000] ^= 1;
    kr::binary_file_reader_compressed corrupt(stream);
    // A flipped bit may show up only in the checksum at the end, so everything is read before the
    // state is checked.
    readAll(corrupt);
    CHECK_FALSE(corrupt.is_open());
}

TEST_CASE("an absurd string count fails the read")
{
    // As signed 32-bit counts these are -1 and the largest positive value.
    for (const std::string& count : {"\xFF\xFF\xFF\xFF"s, "\xFF\xFF\xFF\x7F"s}) {
        std::string text = "kept";
        CHECK_FALSE(kr::binary_file_reader_compressed(compressed(count + "abc")).ReadString(text));
        CHECK(text == "kept");

        kr::binary_reader<std::stringstream> reader;
        // Here the count takes eight bytes, hence the repetition. This reader hands over the
        // characters it found, while the one above leaves the text untouched.
        reader.stream.str(count + count + "abc");
        reader.read(text);
        CHECK_FALSE(reader.ok());
        CHECK(text == "abc");
    }
}
