#pragma once

// Numbers to text and back, never through the locale, and small text helpers. Narrow text is UTF-8; wide text holds
// whole code points.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

/// Fixed-point text with |decimals| decimals. "-0.00" loses its sign; "-0", with no decimals, keeps it.
std::string doubleToString(double value, int decimals);
std::wstring doubleToWString(double value, int decimals);
std::string intToString(int value);

std::string commasToPoints(std::string text);
std::wstring commasToPoints(std::wstring text);

bool endsWith(const std::string& text, char last);

/// Splits at line feeds and drops carriage returns. A final line feed starts no further line.
std::vector<std::string> separateIntoLines(std::string text);

/// Removes ASCII white space from both ends.
void trim(std::string& text);
std::string trimmed(const std::string& text);

std::string wstringToUtf8(std::wstring_view text);
/// Malformed input becomes '?'.
std::wstring utf8ToWString(std::string_view text);

/// std::fopen for a wide path: null when the file cannot be opened.
std::FILE* fopenWide(const std::wstring& path, const char* mode);

namespace kr {

/// The number that the text starts with, '.' or ',' being the decimal point; 0 when there is none.
double ParseNumber(std::string_view text);

// Character classes that ignore the locale.
constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace kr
