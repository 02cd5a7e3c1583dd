#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <string_view>

namespace kr {

/// A running 64-bit FNV-1a hash: a cheap fingerprint by which changed settings and geometry are noticed.
struct fnv_hash {
    static constexpr std::uint64_t OffsetBasis = 14695981039346656037ULL;
    static constexpr std::uint64_t Prime = 1099511628211ULL;

    /// Feeds as many bytes as the type has, the least significant first.
    template <std::integral T>
    void Add(T number)
    {
        const auto bits = static_cast<std::uint64_t>(number);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value = (value ^ ((bits >> (8 * i)) & 0xFF)) * Prime;
    }

    /// Feeds the bit pattern, so 0.0 and -0.0 differ.
    void Add(double number) { Add(std::bit_cast<std::uint64_t>(number)); }

    /// Feeds the bytes alone, with no length and no terminator.
    void Add(std::string_view text)
    {
        for (const char byte : text)
            Add(byte);
    }

    /// Types of higher layers, such as points, join in by declaring `AddToHash(kr::fnv_hash&, const T&)`.
    template <class T>
    requires requires(fnv_hash& hash, const T& object) { AddToHash(hash, object); }
    void Add(const T& object) { AddToHash(*this, object); }

    std::uint64_t value = OffsetBasis;
};

} // namespace kr
