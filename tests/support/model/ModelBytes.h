#pragma once

// The relief model as it would be stored.

#include "foundation/BinaryFile.h"
#include "relief/vlArtDoc.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <string>

namespace reliefs {

struct Sink : kr::binary_file_writer {
    bool is_open() const override { return true; }
    std::size_t write(std::size_t size, const void* from) override
    {
        size = std::min(size, capacity - bytes.size());
        bytes.append(static_cast<const char*>(from), size);
        return size;
    }

    std::string bytes;
    std::size_t capacity = std::string::npos;
};

inline std::string written(const vlArtDoc& doc)
{
    Sink sink;
    REQUIRE(doc.writeModel(sink));
    return sink.bytes;
}

/// The stream with the size of its first height map changed, and the samples after it left as they were.
inline std::string withFirstMapSized(std::string stream, int width, int height)
{
    Sink marker;
    marker.WriteInt(9029);
    const std::size_t at = stream.find(marker.bytes);
    REQUIRE(at != std::string::npos);
    Sink size;
    size.WriteInt(width);
    size.WriteInt(height);
    return stream.replace(at + marker.bytes.size(), size.bytes.size(), size.bytes);
}

} // namespace reliefs
