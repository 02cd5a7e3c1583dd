#include "foundation/crc32.h"

#include <zlib.h>

std::uint32_t kr::crc32::Update(const void* bytes, std::size_t size)
{
    // Given a null pointer, zlib would start afresh.
    if (size > 0)
        value = static_cast<std::uint32_t>(crc32_z(value, static_cast<const Bytef*>(bytes), size));
    return value;
}
