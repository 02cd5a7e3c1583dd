#pragma once

#include <string>
#include <utility>

namespace kr {

/// The exception of the machining core. It has no standard base: catch it by name.
class Exception {
public:
    explicit Exception(std::string text) : message(std::move(text)) {}

    const char* what() const noexcept { return message.c_str(); }

    std::string message;
};

} // namespace kr
