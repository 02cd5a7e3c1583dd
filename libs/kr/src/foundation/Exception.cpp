/*
 * Finds the text of the exception being handled by rethrowing it and catching it again by type.
 * CurrentExceptionText returns a copy, while LogCurrentException keeps a pointer and formats into
 * a buffer on the stack. Both need an exception being handled, because a bare throw without one
 * ends the program.
 */
#include "foundation/Exception.h"

#include "foundation/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace kr {

std::optional<std::string> CurrentExceptionText()
{
    try {
        throw;
    } catch (const Exception& error) {
        return error.message;
    } catch (const std::exception& error) {
        return error.what();
    } catch (const std::string& text) {
        return text;
    } catch (const char* text) {
        return text;
    } catch (...) {
        return std::nullopt;
    }
}

void LogCurrentException(std::string_view context) noexcept
{
    // The texts belong to the exception, which lives as long as the caller's handler.
    const char* text = "unknown error";
    try {
        throw;
    } catch (const Exception& error) {
        text = error.what();
    } catch (const std::exception& error) {
        text = error.what();
    } catch (const std::string& thrown) {
        text = thrown.c_str();
    } catch (const char* thrown) {
        text = thrown;
    } catch (...) {
    }

    constexpr std::size_t LongestLine = 1024;
    char line[LongestLine];
    try {
        const auto written = fmt::format_to_n(line, LongestLine, "{}: {}", context, text);
        // The reported size is that of the whole text, even when it was cut: 1500 must be limited
        // to the 1024 characters in the buffer.
        LogError(std::string_view(line, std::min(written.size, LongestLine)));
    } catch (...) {
        LogError(context);
    }
}

} // namespace kr
