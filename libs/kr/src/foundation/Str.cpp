#include "foundation/Str.h"

#include "foundation/TextScanner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

bool isNegativeZero(const std::string& fixedText)
{
    constexpr std::string_view start = "-0.";
    return fixedText.starts_with(start) && fixedText.find_first_not_of('0', start.size()) == std::string::npos;
}

double readFraction(kr::TextScanner& scanner, bool& foundDigits)
{
    // Beyond this the power of ten would overflow, and further digits cannot matter.
    constexpr std::size_t MaxDigits = 300;

    if (!scanner.TakeOneOf(".,"))
        return 0.0;
    const std::string_view digits = scanner.TakeDigits().substr(0, MaxDigits);
    foundDigits = foundDigits || !digits.empty();
    return kr::DecimalValue(digits) / std::pow(10.0, static_cast<double>(digits.size()));
}

double readExponent(kr::TextScanner& scanner)
{
    if (!scanner.TakeOneOf("eE"))
        return 0.0;
    scanner.TakeWhile(kr::IsSpace);
    const double sign = scanner.TakeSign();
    return sign * kr::DecimalValue(scanner.TakeDigits());
}

} // namespace

std::string doubleToString(double value, int decimals)
{
    std::string text = fmt::format("{:.{}f}", value, std::abs(decimals));
    if (isNegativeZero(text))
        text.erase(0, 1);
    return text;
}

std::wstring doubleToWString(double value, int decimals)
{
    return utf8ToWString(doubleToString(value, decimals));
}

std::string intToString(int value)
{
    return fmt::format("{}", value);
}

std::string commasToPoints(std::string text)
{
    std::ranges::replace(text, ',', '.');
    return text;
}

std::wstring commasToPoints(std::wstring text)
{
    std::ranges::replace(text, L',', L'.');
    return text;
}

bool endsWith(const std::string& text, char last)
{
    return text.ends_with(last);
}

std::vector<std::string> separateIntoLines(std::string text)
{
    std::erase(text, '\r');
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void trim(std::string& text)
{
    text.erase(text.begin(), std::ranges::find_if_not(text, kr::IsSpace));
    while (!text.empty() && kr::IsSpace(text.back()))
        text.pop_back();
}

std::string trimmed(const std::string& text)
{
    std::string copy = text;
    trim(copy);
    return copy;
}

double kr::ParseNumber(std::string_view text)
{
    TextScanner scanner(text);
    scanner.TakeWhile([](char c) { return c == ' ' || c == '\t'; });
    const double sign = scanner.TakeSign();

    const std::string_view integerDigits = scanner.TakeDigits();
    bool foundDigits = !integerDigits.empty();
    double value = DecimalValue(integerDigits) + readFraction(scanner, foundDigits);
    if (!foundDigits)
        return 0.0;
    if (value != 0.0)
        value *= std::pow(10.0, readExponent(scanner));
    return sign * value;
}
