#pragma once

// Typed values over a standard stream, with a running CRC-32 by which a reader can prove that what it has read so far
// is what was written.

#include "foundation/crc32.h"

#include <cstdint>
#include <ios>
#include <string>
#include <type_traits>

namespace kr {

template <class Stream>
class binary_writer {
public:
    virtual ~binary_writer() = default;

    virtual void write(std::size_t size, const void* bytes, bool checksummed)
    {
        stream.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
        if (checksummed)
            crc.Update(bytes, size);
    }

    template <class T>
    requires std::is_arithmetic_v<T>
    void write(T value, bool checksummed = true) { write(sizeof value, &value, checksummed); }

    void write(const std::string& text)
    {
        write(static_cast<std::uint64_t>(text.size()));
        write(text.size(), text.data(), true);
    }

    /// Records the CRC of every checksummed byte since construction.
    void checksum() { write(crc.value, false); }

    Stream stream;
    crc32 crc;
};

template <class Stream>
class binary_reader {
public:
    virtual ~binary_reader() = default;

    virtual void read(std::size_t size, void* bytes, bool checksummed)
    {
        stream.read(static_cast<char*>(bytes), static_cast<std::streamsize>(size));
        if (checksummed)
            crc.Update(bytes, size);
    }

    template <class T>
    requires std::is_arithmetic_v<T>
    void read(T& value, bool checksummed = true) { read(sizeof value, &value, checksummed); }

    /// Does not trust the stored count: the text grows only with the bytes that arrive.
    void read(std::string& text)
    {
        std::uint64_t size = 0;
        read(size);
        text.clear();
        while (text.size() < size) {
            char byte = 0;
            read(byte);
            if (!ok())
                return;
            text.push_back(byte);
        }
    }

    /// Reads a checksum record and compares it with the bytes read so far.
    bool checksum() { return expect(crc.value); }
    /// Reads an int that is not checksummed and compares it.
    bool verify(int value) { return expect(value); }
    bool ok() const { return stream.good(); }

    Stream stream;
    crc32 crc;

private:
    template <class T>
    bool expect(T expected)
    {
        T stored{};
        read(stored, false);
        return ok() && stored == expected;
    }
};

} // namespace kr
