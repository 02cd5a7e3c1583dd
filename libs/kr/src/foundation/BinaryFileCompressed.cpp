/*
 * Compresses written values into a string and decompresses them again, piece by piece, with zlib.
 * The writer collects bytes in staged, and flush moves them through deflate into output, which is
 * complete only after close; Data sees to that. The reader works the other way: read copies from
 * decoded and calls refill when that is used up. In both, failed stops further coding, and a null
 * compressor or decompressor means that there is nothing more to process.
 */
#include "foundation/BinaryFileCompressed.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace kr {

namespace {

// Values of a few bytes are gathered into pieces, because zlib is slow when it is called for each.
constexpr std::size_t StagingSize = 32 * 1024;
constexpr std::size_t OutputPieceSize = 128 * 1024;

Bytef* BytesOf(std::string& text)
{
    return reinterpret_cast<Bytef*>(text.data());
}

} // namespace

struct binary_file_writer_compressed::Compressor {
    ~Compressor() { deflateEnd(&stream); }

    // zlib's internal state points back to this struct, so it must stay at one address; holding it
    // through a unique_ptr ensures that.
    z_stream stream{};
    std::string piece = std::string(OutputPieceSize, '\0');
};

binary_file_writer_compressed::binary_file_writer_compressed() : compressor(std::make_unique<Compressor>())
{
    staged.reserve(StagingSize);
    failed = deflateInit(&compressor->stream, Z_BEST_COMPRESSION) != Z_OK;
}

binary_file_writer_compressed::~binary_file_writer_compressed() = default;

std::size_t binary_file_writer_compressed::write(std::size_t size, const void* bytes)
{
    if (failed || !compressor)
        return 0;
    std::size_t taken = 0;
    while (taken < size) {
        const std::size_t piece = std::min(size - taken, StagingSize - staged.size());
        staged.append(static_cast<const char*>(bytes) + taken, piece);
        // A full buffer is flushed at once, so the next pass finds room. If that fails, the piece
        // is not counted and the caller sees a short write.
        if (staged.size() == StagingSize && !flush(Flush::Partial))
            break;
        taken += piece;
    }
    return taken;
}

bool binary_file_writer_compressed::flush(Flush kind)
{
    z_stream& stream = compressor->stream;
    stream.next_in = BytesOf(staged);
    stream.avail_in = static_cast<uInt>(staged.size());
    int status = Z_OK;
    // A partial flush ends when the input is used up, and zlib may hold back output for later
    // calls. A final one repeats while deflate returns Z_OK, which means that the output piece
    // filled up before the end, and stops at Z_STREAM_END.
    do {
        stream.next_out = BytesOf(compressor->piece);
        stream.avail_out = OutputPieceSize;
        status = deflate(&stream, kind == Flush::Final ? Z_FINISH : Z_NO_FLUSH);
        output.append(compressor->piece, 0, OutputPieceSize - stream.avail_out);
    } while (status == Z_OK && (kind == Flush::Final || stream.avail_in > 0));

    staged.clear();
    failed = status != Z_OK && status != Z_STREAM_END;
    return !failed;
}

void binary_file_writer_compressed::close()
{
    if (compressor && !failed)
        flush(Flush::Final);
    compressor.reset();
}

std::string& binary_file_writer_compressed::Data()
{
    close();
    return output;
}

struct binary_file_reader_compressed::Decompressor {
    ~Decompressor() { inflateEnd(&stream); }

    z_stream stream{};
    std::string source;
};

binary_file_reader_compressed::binary_file_reader_compressed(std::string compressed)
{
    if (compressed.empty())
        return;
    decompressor = std::make_unique<Decompressor>();
    // The source moves to its final place before next_in is taken, since a short string may keep
    // its characters inside the object, and moving it would change their address.
    decompressor->source = std::move(compressed);
    decompressor->stream.next_in = BytesOf(decompressor->source);
    decompressor->stream.avail_in = static_cast<uInt>(decompressor->source.size());
    failed = inflateInit(&decompressor->stream) != Z_OK;
}

binary_file_reader_compressed::~binary_file_reader_compressed() = default;

void binary_file_reader_compressed::close()
{
    decompressor.reset();
    consumed = decoded.size();
}

bool binary_file_reader_compressed::is_open() const
{
    // Decoding runs ahead of reading, so a failure shows only once the bytes before it have been read.
    return !failed || consumed < decoded.size();
}

std::size_t binary_file_reader_compressed::read(std::size_t size, void* bytes)
{
    std::size_t delivered = 0;
    while (delivered < size && (consumed < decoded.size() || refill())) {
        const std::size_t piece = std::min(size - delivered, decoded.size() - consumed);
        std::memcpy(static_cast<char*>(bytes) + delivered, decoded.data() + consumed, piece);
        consumed += piece;
        delivered += piece;
    }
    return delivered;
}

/// Decodes the next piece; false when there is none.
bool binary_file_reader_compressed::refill()
{
    if (failed || !decompressor)
        return false;
    decoded.resize(OutputPieceSize);
    consumed = 0;
    z_stream& stream = decompressor->stream;
    stream.next_out = BytesOf(decoded);
    stream.avail_out = OutputPieceSize;
    const int status = inflate(&stream, Z_NO_FLUSH);
    decoded.resize(OutputPieceSize - stream.avail_out);

    // Z_OK with a full piece means that more may follow; Z_OK with room left means that the source
    // ended early, which counts as a failure. If the data end exactly with a piece, the next call
    // may decode nothing and get Z_STREAM_END, which returns false without a failure.
    const bool moreToCome = status == Z_OK && stream.avail_out == 0;
    if (!moreToCome) {
        failed = status != Z_STREAM_END;
        decompressor.reset();
    }
    return !decoded.empty();
}

} // namespace kr
