/*
 * Formats numbers and cleans free text for G-code.
 */
#include "output/PostText.h"

#include "foundation/Str.h"

#include <algorithm>

std::string FormatFixed(double value, int decimals)
{
    return doubleToString(value, decimals);
}

std::string SanitizePostText(std::string_view text)
{
    const auto isUnsafe = [](char c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        return !(letter || kr::IsDigit(c) || c == ' ' || c == '-' || c == ':');
    };
    std::string safe(text);
    // Works byte by byte, so the two bytes of a UTF-8 "é" become two points.
    std::ranges::replace_if(safe, isUnsafe, '.');
    return safe;
}
