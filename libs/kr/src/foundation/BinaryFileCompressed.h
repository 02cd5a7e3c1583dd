#pragma once

// Binary value streams held in memory as one zlib stream.

#include "foundation/BinaryFile.h"

#include <memory>
#include <string>

namespace kr {

class binary_file_writer_compressed : public binary_file_writer {
public:
    binary_file_writer_compressed();
    ~binary_file_writer_compressed() override;

    /// Ends the zlib stream; nothing more is accepted.
    void close() override;
    bool is_open() const override { return !failed; }
    std::size_t write(std::size_t size, const void* bytes) override;

    /// Closes the stream and gives the compressed bytes, which the caller may move out.
    std::string& Data();

private:
    struct Compressor;
    enum class Flush { Partial, Final };

    bool flush(Flush kind);

    std::unique_ptr<Compressor> compressor; ///< Null once closed.
    std::string staged;
    std::string output;
    bool failed = false;
};

/// Over a corrupt or truncated source it delivers what can be decoded, and is then no longer open.
class binary_file_reader_compressed : public binary_file_reader {
public:
    explicit binary_file_reader_compressed(std::string compressed);
    ~binary_file_reader_compressed() override;

    void close() override;
    bool is_open() const override;
    std::size_t read(std::size_t size, void* bytes) override;

private:
    struct Decompressor;

    bool refill();

    std::unique_ptr<Decompressor> decompressor; ///< Null once there is no more to decode.
    std::string decoded;
    std::size_t consumed = 0; ///< Of `decoded`.
    bool failed = false;
};

} // namespace kr
