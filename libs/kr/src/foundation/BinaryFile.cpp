/*
 * Turns the typed calls of the writer and reader into the raw write and read that derived classes
 * supply. Numbers pass through WriteValue and ReadValue as their bytes in memory, while strings go
 * as a count followed by their bytes. A tag is stored as the checksum of its name, so ExpectTag
 * compares checksums and the name itself is not in the stream.
 */
#include "foundation/BinaryFile.h"

#include "foundation/crc32.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

static_assert(std::endian::native == std::endian::little && sizeof(int) == 4,
              "values are stored as they lie in memory");

namespace kr {

namespace {

unsigned TagOf(const char* name)
{
    return crc32().Update(name, std::strlen(name));
}

template <class T>
bool WriteValue(binary_file_writer& writer, T value)
{
    return writer.is_open() && writer.write(sizeof value, &value) == sizeof value;
}

template <class T>
bool ReadValue(binary_file_reader& reader, T& target)
{
    // Reads into a local first, so that a short read, which may have filled some of the bytes,
    // leaves the target untouched.
    T value{};
    if (!reader.is_open() || reader.read(sizeof value, &value) != sizeof value)
        return false;
    target = value;
    return true;
}

} // namespace

bool binary_file_writer::WriteBool(bool value)
{
    return WriteValue<std::uint8_t>(*this, value ? 1 : 0);
}

bool binary_file_writer::WriteInt(int value)
{
    return WriteValue(*this, value);
}

bool binary_file_writer::WriteUnsigned(unsigned value)
{
    return WriteValue(*this, value);
}

bool binary_file_writer::WriteFloat(float value)
{
    return WriteValue(*this, value);
}

bool binary_file_writer::WriteDouble(double value)
{
    return WriteValue(*this, value);
}

bool binary_file_writer::WriteTag(const char* name)
{
    return WriteUnsigned(TagOf(name));
}

bool binary_file_writer::WriteString(const std::string& text)
{
    // The count is stored as an int, so longer texts are refused before anything is written.
    if (text.size() > std::numeric_limits<int>::max())
        return false;
    return WriteInt(static_cast<int>(text.size())) && write(text.size(), text.data()) == text.size();
}

bool binary_file_reader::ReadBool(bool& value)
{
    std::uint8_t byte = 0;
    if (!ReadValue(*this, byte))
        return false;
    // Any nonzero byte counts as true, though WriteBool stores only 0 and 1.
    value = byte != 0;
    return true;
}

bool binary_file_reader::ReadInt(int& value)
{
    return ReadValue(*this, value);
}

bool binary_file_reader::ReadUnsigned(unsigned& value)
{
    return ReadValue(*this, value);
}

bool binary_file_reader::ReadFloat(float& value)
{
    return ReadValue(*this, value);
}

bool binary_file_reader::ReadDouble(double& value)
{
    return ReadValue(*this, value);
}

bool binary_file_reader::ReadString(std::string& text)
{
    constexpr int PieceSize = 64 * 1024;

    int missing = 0;
    if (!ReadInt(missing) || missing < 0)
        return false;
    std::string arrived;
    while (missing > 0) {
        const std::size_t start = arrived.size();
        // A count of 150000 is read as pieces of 65536, 65536 and 18928 bytes, so the text is
        // never sized more than one piece ahead of what has arrived.
        const std::size_t piece = std::min(missing, PieceSize);
        arrived.resize(start + piece);
        if (read(piece, arrived.data() + start) != piece)
            return false;
        missing -= static_cast<int>(piece);
    }
    text = std::move(arrived);
    return true;
}

bool binary_file_reader::ExpectInt(int expected)
{
    int value = 0;
    return ReadInt(value) && value == expected;
}

// The four bytes are consumed even when the tag differs, so a second call compares the next four
// bytes and not the same tag.
bool binary_file_reader::ExpectTag(const char* name)
{
    unsigned tag = 0;
    return ReadUnsigned(tag) && tag == TagOf(name);
}

} // namespace kr
