#pragma once

// The process-wide logger. Every call writes one whole line, "Level: text", to the standard output and flushes it.
// Any thread may log, whatever locks it holds, and logging never throws. Format texts beforehand with fmt::format.

#include <string_view>

namespace kr {

void LogDebug(std::string_view text) noexcept;
void LogInfo(std::string_view text) noexcept;
void LogWarn(std::string_view text) noexcept;
void LogError(std::string_view text) noexcept;
void LogWrite(const char* level, std::string_view text) noexcept;

/// Marks a condition that the code does not handle; pass `__LINE__` and `__FILE__`.
void LogFixme(int line, const char* file, const char* message);

} // namespace kr

/// Logs an error: `format` with `argument` in place of its one "{}".
void logErrorFmt(const char* format, const char* argument);
