#include "foundation/Sha256.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sodium/crypto_hash_sha256.h>

#include <algorithm>

namespace kr {

Sha256::Sha256() : state(std::make_unique<crypto_hash_sha256_state>())
{
    Init();
}

Sha256::~Sha256() = default;

void Sha256::Init()
{
    crypto_hash_sha256_init(state.get());
}

void Sha256::Process(std::string_view bytes)
{
    crypto_hash_sha256_update(state.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

void Sha256::Finish()
{
    crypto_hash_sha256_final(state.get(), result.data());
}

void Sha256Bytes(std::string_view bytes, std::span<std::uint8_t> out)
{
    Sha256 hasher;
    hasher.Process(bytes);
    hasher.Finish();
    std::copy_n(hasher.digest().begin(), std::min(out.size(), hasher.digest().size()), out.begin());
}

void Sha256Hex(std::string_view bytes, std::string& out)
{
    Sha256::Digest digest;
    Sha256Bytes(bytes, digest);
    out = fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace kr
