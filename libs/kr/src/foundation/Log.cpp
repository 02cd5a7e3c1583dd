#include "foundation/Log.h"

#include <fmt/format.h>

#include <iostream>
#include <mutex>

namespace kr {

void LogWrite(const char* level, std::string_view text)
{
    static constinit std::mutex logMutex;
    const std::string line = fmt::format("{}: {}\n", level, text);
    const std::lock_guard lock(logMutex);
    std::cout << line << std::flush;
}

void LogDebug(std::string_view text)
{
    LogWrite("Debug", text);
}

void LogInfo(std::string_view text)
{
    LogWrite("Info", text);
}

void LogWarn(std::string_view text)
{
    LogWrite("Warn", text);
}

void LogError(std::string_view text)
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
