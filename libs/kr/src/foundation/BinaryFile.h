#pragma once

// Flat streams of little-endian values, framed where needed by tags (the CRC-32 of a name). Every typed operation
// returns false unless the stream is open and all of the value's bytes passed.

#include <cstddef>
#include <cstdint>
#include <string>

namespace kr {

class binary_file_writer {
public:
    virtual ~binary_file_writer() = default;

    virtual void close() {}
    virtual bool is_open() const = 0;
    /// Returns how many bytes were accepted.
    virtual std::size_t write(std::size_t size, const void* bytes) = 0;

    bool WriteBool(bool value);
    bool WriteInt(int value);
    bool WriteUnsigned(unsigned value);
    bool WriteFloat(float value);
    bool WriteDouble(double value);
    bool WriteTag(const char* name);
    /// The byte count as an int, then the bytes.
    bool WriteString(const std::string& text);
};

/// A read that fails leaves its target as it was.
class binary_file_reader {
public:
    virtual ~binary_file_reader() = default;

    virtual void close() {}
    virtual bool is_open() const = 0;
    /// Returns how many bytes were delivered.
    virtual std::size_t read(std::size_t size, void* bytes) = 0;

    bool ReadBool(bool& value);
    bool ReadInt(int& value);
    bool ReadUnsigned(unsigned& value);
    bool ReadFloat(float& value);
    bool ReadDouble(double& value);
    /// Does not trust the stored count: memory grows only with the bytes that arrive.
    bool ReadString(std::string& text);
    bool ExpectInt(int expected);
    bool ExpectTag(const char* name);
};

} // namespace kr
