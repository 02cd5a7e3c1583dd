#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct crypto_hash_sha256_state;

namespace kr {

/// SHA-256 of a message that arrives in pieces.
class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    Sha256();
    ~Sha256();

    /// Starts a new message.
    void Init();
    void Process(std::string_view bytes);
    void Finish();
    /// Valid after Finish.
    const Digest& digest() const { return result; }

private:
    std::unique_ptr<crypto_hash_sha256_state> state;
    Digest result{};
};

/// Writes as much of the digest as `out` has room for.
void Sha256Bytes(std::string_view bytes, std::span<std::uint8_t> out);
/// The digest as 64 lower-case hexadecimal digits.
void Sha256Hex(std::string_view bytes, std::string& out);

} // namespace kr
