#include "foundation/Log.h"

#include <fmt/format.h>

#include <iostream>
#include <mutex>

namespace kr {

void LogWrite(const char* level, std::string_view text) noexcept
try {
    // The line is written in pieces, without allocating, so that even a program out of memory can say so.
    static constinit std::mutex logMutex;
    const std::lock_guard lock(logMutex);
    std::cout << level << ": " << text << '\n' << std::flush;
} catch (...) {
    // A log that fails has nowhere to report it.
}

void LogDebug(std::string_view text) noexcept
{
    LogWrite("Debug", text);
}

void LogInfo(std::string_view text) noexcept
{
    LogWrite("Info", text);
}

void LogWarn(std::string_view text) noexcept
{
    LogWrite("Warn", text);
}

void LogError(std::string_view text) noexcept
{
    LogWrite("Error", text);
}

void LogFixme(int line, const char* file, const char* message)
{
    LogInfo(fmt::format("FIXME: {0}, line {1}: {2}", file, line, message));
}

} // namespace kr

void logErrorFmt(const char* format, const char* argument)
{
    kr::LogError(fmt::format(fmt::runtime(format), argument));
}
