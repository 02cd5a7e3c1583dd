/*
 * Builds identifiers by hashing the name, a process-wide counter and the clock, and cutting the
 * hex digest into groups.
 */
#include "foundation/UniqueId.h"

#include "foundation/Sha256.h"

#include <fmt/format.h>

#include <atomic>
#include <ctime>

namespace kr {

namespace {

std::atomic<int> UniqueIdCounter{0};

} // namespace

std::string MakeUniqueId(const char* name)
{
    const char* separator = *name ? "-" : "";
    const auto seconds = static_cast<std::int32_t>(std::time(nullptr));
    std::string hex;
    // The counter keeps calls within one second apart; the seconds tell apart runs that reach the
    // same count.
    Sha256Hex(fmt::format("{}{}{}{}", name, separator, ++UniqueIdCounter, seconds), hex);
    return fmt::format("{}-{}-{}-{}-{}-{}", name, hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4),
                       hex.substr(16, 4), hex.substr(20, 12));
}

void MakeUniqueId(const char* name, std::string& out)
{
    out = MakeUniqueId(name);
}

} // namespace kr
