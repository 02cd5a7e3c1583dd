#pragma once

#include "foundation/Str.h"

#include <string_view>

namespace kr {

/// Takes the pieces of a number off the front of a text, which must outlive it.
class TextScanner {
public:
    explicit TextScanner(std::string_view text) : rest(text) {}

    bool AtEnd() const { return rest.empty(); }

    /// Takes the next character if it is one of `choices`.
    bool TakeOneOf(std::string_view choices)
    {
        if (rest.empty() || choices.find(rest.front()) == std::string_view::npos)
            return false;
        rest.remove_prefix(1);
        return true;
    }

    template <class Predicate>
    std::string_view TakeWhile(Predicate accepts)
    {
        std::size_t length = 0;
        while (length < rest.size() && accepts(rest[length]))
            ++length;
        const std::string_view taken = rest.substr(0, length);
        rest.remove_prefix(length);
        return taken;
    }

    std::string_view TakeDigits() { return TakeWhile(IsDigit); }

    /// Takes an optional sign, and gives 1 or -1.
    double TakeSign()
    {
        if (TakeOneOf("-"))
            return -1.0;
        TakeOneOf("+");
        return 1.0;
    }

private:
    std::string_view rest;
};

/// The double nearest to "digits[.digits]" at the start of the text: 0 when there is none, infinity when too large.
double DecimalValue(std::string_view text);

} // namespace kr
