#pragma once

#include <cstddef>
#include <cstdint>

namespace kr {

/// A running CRC-32, as zlib and PNG define it.
struct crc32 {
    /// Folds the bytes in and returns the new value.
    std::uint32_t Update(const void* bytes, std::size_t size);

    std::uint32_t value = 0;
};

} // namespace kr
