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

} // namespace reliefs
