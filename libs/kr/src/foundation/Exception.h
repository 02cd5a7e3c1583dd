#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kr {

/// The machining core's exception. It has no base class, so a handler for std::exception does not see it.
class Exception {
public:
    explicit Exception(std::string text) : message(std::move(text)) {}

    const char* what() const noexcept { return message.c_str(); }

    std::string message;
};

/// Inside a catch block: the text of the exception being handled, be it a kr::Exception, a standard exception or a
/// thrown text. Nothing for any other type.
std::optional<std::string> CurrentExceptionText();

/// Inside a catch block: logs "`context`: " and the text of the exception being handled. It allocates nothing, so it
/// serves where memory has run out.
void LogCurrentException(std::string_view context) noexcept;

} // namespace kr
